// JSON key-value stores in the application data directory, one file per store.
#pragma once

#include "plugin.hpp"

namespace tavren {

// The store plug-in (third in installation order).
Plugin store_plugin();

}  // namespace tavren
