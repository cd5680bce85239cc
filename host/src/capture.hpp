// capture_memory: in this version a captured thought goes to standard output, nowhere else.
#pragma once

#include <iostream>
#include <string_view>

namespace tavren {

// Writes "Capturing memory: " + content + "\n" as one write and flushes it, so a reader of the
// stream sees whole lines at once. The content is written exactly as given.
void capture_memory(std::string_view content, std::ostream& out = std::cout);

}  // namespace tavren
