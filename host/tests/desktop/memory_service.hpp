// A memory service where the built pages look for it: 127.0.0.1:8000, fixed at build time. A
// desktop test whose pages load memories holds one of these for as long as it runs.
#pragma once

#include <filesystem>
#include <memory>

#include "desktop_session.hpp"

namespace tavren::desktop {

constexpr int kPagesServicePort = 8000;

// True when a memory service answers GET /health on 127.0.0.1:`port` with 200.
bool service_answers(int port = kPagesServicePort);

// Uses the service already answering on the pages' port, if any; otherwise starts
// `memoryd --demo --port 8000` (its logs in `log_dir`) and stops it when this goes away.
// (Another port only for checking this helper itself.)
// Tests that hold one are registered with MEMORY_SERVICE (a ctest resource lock), so two never
// start their own at once. Throws when no service answers within the wait.
class PagesMemoryService {
  public:
    explicit PagesMemoryService(const std::filesystem::path& log_dir, int port = kPagesServicePort);
    bool started_own() const { return own_ != nullptr; }

  private:
    std::unique_ptr<Child> own_;
};

std::filesystem::path memoryd_binary();

}  // namespace tavren::desktop
