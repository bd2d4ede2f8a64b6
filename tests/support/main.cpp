#include <cstdio>

#include "support/fixture.h"

// The driver's tests ask for more scratch than there is memory.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();

    const auto* tests = testing::UnitTest::GetInstance();
    if (tests->successful_test_count() == tests->total_test_count())
        for (const std::string& name : test::Export::untested()) {
            std::printf("No test calls %s\n", name.c_str());
            result = 1;
        }
    return result;
}
