// The desktop tests' main: each test case is one flow, whose waits share one deadline
// (desktop_session.hpp). Link tavren_desktop_test_main instead of gtest's own main.
#include <gtest/gtest.h>

#include "desktop_session.hpp"

namespace {

class FlowPerTestCase : public testing::EmptyTestEventListener {
    // Before the fixture is made, so the waits of its set-up belong to the flow too.
    void OnTestStart(const testing::TestInfo&) override { tavren::desktop::begin_flow(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FlowPerTestCase);
    return RUN_ALL_TESTS();
}
