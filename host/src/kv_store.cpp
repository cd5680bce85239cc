#include "kv_store.hpp"

namespace tavren {

Plugin store_plugin() {
    return Plugin{.name = "store"};
}

}  // namespace tavren
