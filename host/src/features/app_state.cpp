/*
 * Pairs the new state with its deleter, here where AppState is a complete type.
 */
#include "features/app_state.hpp"

namespace tavren {

AppStateOwner make_app_state(const KvStores::DirResolver& resolve_dir) {
    return {new AppState{.stores = KvStores(resolve_dir), .captures = CaptureLog(resolve_dir)},
            [](AppState* state) { delete state; }};
}

}  // namespace tavren
