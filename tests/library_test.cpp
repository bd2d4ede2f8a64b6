// The library as a whole: its version, and on Windows how it is loaded and called.
#include <set>

#include "support/fixture.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(Library, ReportsItsVersion) {
    const VersionRecord* version = zelmGetLibVersion();
    EXPECT_EQ(version, zelmGetLibVersion());
    EXPECT_EQ((std::vector{version->versionMajor, version->versionMinor, version->buildMajor, version->buildNumber}),
              (std::vector{7, 0, 205, 952}));
    EXPECT_EQ(std::string(version->cpuCode, 4), std::string("q5\0\0", 4));
    EXPECT_STREQ(version->libraryName, "zelmq5-7.0.dll");
    EXPECT_STREQ(version->versionText, "7.0 build 205.23");
    EXPECT_STREQ(version->buildDateText, "Sep  2 2010");
}

#ifdef _WIN32

const unsigned char* exported(const char* nameOrOrdinal) {
    return reinterpret_cast<const unsigned char*>(GetProcAddress(LoadLibraryA("zelmq5-7.0.dll"), nameOrOrdinal));
}

TEST(Dll, ExportsEntriesByNameAndOrdinalThatJumpThroughReadOnlySlots) {
    std::set<std::string> names{"zelmGetLibVersion"};
    for (const test::Export& function : test::Export::all())
        names.insert(function.name());

    const unsigned char* const firstEntry = exported(MAKEINTRESOURCEA(1));
    const auto slotOf = [](const unsigned char* entry) {
        const void* const* slot = nullptr;
        std::memcpy(&slot, entry + 2, sizeof slot);
        return slot;
    };
    std::set<const void*> checkingFunctions;
    int ordinal = 0, index = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const unsigned char* entry = exported(name.c_str());
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry, exported(MAKEINTRESOURCEA(++ordinal)));
        if (name == "zelmGetLibVersion")
            continue;
        ASSERT_EQ(entry, firstEntry + 16 * index);
        ASSERT_TRUE(entry[0] == 0xFF && entry[1] == 0x25) << "not an indirect jump";
        ASSERT_EQ(slotOf(entry), slotOf(firstEntry) + index++);
        ASSERT_TRUE(checkingFunctions.insert(*slotOf(entry)).second);

        MEMORY_BASIC_INFORMATION page{};
        VirtualQuery(slotOf(entry), &page, sizeof page);
        ASSERT_EQ(page.Protect, DWORD{PAGE_READONLY});
    }
    EXPECT_EQ(exported(MAKEINTRESOURCEA(ordinal + 1)), nullptr);
}

// Calls a function with the stack `shift` bytes below a multiple of 16 before the arguments are pushed, and returns
// how many bytes the function left on it.
[[gnu::naked]] int callAndMeasure(const void* /*function*/, const std::uintptr_t* /*slots*/, int /*slotCount*/,
                                  int /*shift*/) {
    asm(R"(
        push %ebp
        mov %esp, %ebp
        push %ebx
        and $-16, %esp
        sub 20(%ebp), %esp
        mov %esp, %ebx
        mov 12(%ebp), %edx
        mov 16(%ebp), %ecx
    1:  push -4(%edx, %ecx, 4)
        loop 1b
        call *8(%ebp)
        mov %ebx, %eax
        sub %esp, %eax
        mov -4(%ebp), %ebx
        leave
        ret
    )");
}

template <class T>
void expectBalancedCallsFromAnyStack(const char* name) {
    for (const int shift : {0, 4, 8, 12})
        for (const unsigned length : {5, 20}) {
            std::vector<T> vector(length, 1);
            const auto address = reinterpret_cast<std::uintptr_t>(vector.data());
            const T constant = 2;
            std::vector<std::uintptr_t> slots{address, sizeof(T), sizeof(T)};
            slots.resize(3 + sizeof constant / 4);
            std::memcpy(&slots[3], &constant, sizeof constant);
            slots.insert(slots.end(), {address, sizeof(T), sizeof(T), length, 1});
            EXPECT_EQ(callAndMeasure(exported(name), slots.data(), slots.size(), shift), 0);
            EXPECT_EQ(vector, std::vector<T>(length, 3));
        }
}

TEST(Dll, RemovesItsArgumentsFromAStackOfAnyAlignment) {
    expectBalancedCallsFromAnyStack<float>("zelmAdd_vac_32f");
    expectBalancedCallsFromAnyStack<double>("zelmAdd_vac_64f");
}

#endif

} // namespace
