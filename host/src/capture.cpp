/*
 * Assembles prefix, content and line feed in one string before an unformatted write, whatever
 * bytes it holds.
 */
#include "capture.hpp"

#include <string>

namespace tavren {

void capture_memory(std::string_view content, std::ostream& out) {
    std::string line = "Capturing memory: ";
    line.append(content);
    line.push_back('\n');
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
}

}  // namespace tavren
