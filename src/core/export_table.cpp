// The export entries and their slots. Entry i is 16 bytes of code that jump through slot i to a checking function.
// The build derives exports.inc from the public header.
#include "core/export_table.h"

using Slot = void (*)();

#define ZELM_EXPORT(slot, name, argumentBytes, parameters) reinterpret_cast<Slot>(&own::CheckingFunction<name>::call),
extern "C" const Slot ownExportSlots[] = {
#include "exports.inc"
};
#undef ZELM_EXPORT

// clang-format off
#ifdef _WIN32
#define ZELM_EXPORT(slot, name, argumentBytes, parameters)  \
    ".globl _" #name "@" #argumentBytes "\n"                \
    "_" #name "@" #argumentBytes ":\n"                      \
    "    jmp *_ownExportSlots + 4 * " #slot "\n"            \
    "    .balign 16, 0xCC\n"
#else
#define ZELM_EXPORT(slot, name, argumentBytes, parameters)  \
    ".globl " #name "\n"                                    \
    ".type " #name ", @function\n"                          \
    ".size " #name ", 16\n"                                 \
    #name ":\n"                                             \
    "    jmp *ownExportSlots + 8 * " #slot "(%rip)\n"       \
    "    .balign 16, 0xCC\n"
#endif

asm(".text\n"
    ".balign 16\n"
#include "exports.inc"
);
// clang-format on
