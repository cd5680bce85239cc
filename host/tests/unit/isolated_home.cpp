// No unit test may touch the user's own files: the whole test program runs with a home and an
// XDG data directory of its own, made at start and removed at exit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scratch_dir.hpp"

namespace {

class IsolatedHome : public testing::Environment {
  public:
    void SetUp() override {
        scratch_ = std::make_unique<tavren::testing_support::ScratchDir>();
        ::setenv("HOME", (scratch_->path() / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (scratch_->path() / "data").c_str(), 1);
    }
    void TearDown() override { scratch_.reset(); }

  private:
    std::unique_ptr<tavren::testing_support::ScratchDir> scratch_;
};

[[maybe_unused]] const auto* const isolated_home =
    testing::AddGlobalTestEnvironment(new IsolatedHome);

}  // namespace
