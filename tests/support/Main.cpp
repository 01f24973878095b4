/*
 * Runs the tests in a sandbox that is entered once and cleared as each test starts, before its
 * fixture is built. The listener list takes ownership of the cleaner.
 */
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace
{
struct SandboxCleaner : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { sandbox::clear(); }
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    sandbox::enter();
    testing::UnitTest::GetInstance()->listeners().Append (new SandboxCleaner);
    return RUN_ALL_TESTS();
}
