// Calls the library's exports by name, so that one test serves every element type and layout.
#pragma once

#include <string>
#include <vector>

#include "support/operands.h"
#include "zelm.h"

namespace test {

// Integer arguments that say what they are, for the tests of the argument checks.
struct Size {
    int value;
};
struct Count {
    int value;
};

// The arguments of a call, in order. An operand adds its whole group and stays alive with the list.
class Arguments {
public:
    template <class... Items>
    explicit Arguments(const Items&... items) {
        add(items...);
    }

    template <class... Items>
    Arguments& add(const Items&... items) {
        (append(items), ...);
        return *this;
    }

    // The first argument that has a role.
    Argument& operator[](Role role);

    std::vector<Argument> list;
    std::vector<std::shared_ptr<Storage>> operands;

private:
    template <class T>
    void append(const Operand<T>& operand) {
        appendOperand(operand.storage());
    }
    void appendOperand(const std::shared_ptr<Storage>& storage);
    void append(const void* pointer) { list.push_back({.role = Role::Pointer, .pointer = pointer}); }
    void append(int value) { list.push_back({.role = Role::Integer, .integer = value}); }
    void append(Size size) { list.push_back({.role = Role::Size, .integer = size.value}); }
    void append(Count count) { list.push_back({.role = Role::Count, .integer = count.value}); }
    void append(const float& value) { std::memcpy(&list.emplace_back(Argument{Role::Float}).single, &value, 4); }
    void append(const double& value) { std::memcpy(&list.emplace_back(Argument{Role::Double}).real, &value, 8); }
};

class Export {
public:
    // Throws if the header has no such export.
    explicit Export(const std::string& name);

    // Throws if the arguments do not fit the types and names of the header's parameters, and fails the test if the
    // call writes between the elements of an operand. An export on single objects ignores a final Count.
    ZelmStatus call(const Arguments& arguments) const;

    template <class... Items>
    ZelmStatus operator()(const Items&... items) const {
        return call(Arguments(items...));
    }

    const std::string& name() const;
    Layout layout() const; // by the suffix _L or _P
    bool takesCount() const;

    // Notes that the export has been tried from several threads at once.
    void markTriedConcurrently() const;

    static std::vector<Export> all();

    // What the tests have left out so far: exports never called, and threaded ones never called concurrently.
    static std::vector<std::string> untested();

    struct Record;

private:
    explicit Export(Record* record) : record_(record) {}

    Record* record_;
};

template <class T>
inline const std::string typeCode = sizeof(T) == 4 ? "32f" : "64f";

// The export of an operation such as "Add_vac" for one element type and layout.
template <class T>
Export exportOf(const std::string& operation, Layout layout = Layout::Standard) {
    const char* suffix = layout == Layout::PerObject ? "_L" : layout == Layout::PerElement ? "_P" : "";
    return Export("zelm" + operation + "_" + typeCode<T> + suffix);
}

// The operand forms in an operation's shape code: "Add_vac" gives "va" and "c".
std::vector<std::string> formsOf(const std::string& operation);

// Whether an operation such as "Add_vac" works on arrays.
bool isOnArrays(const std::string& operation);

// Its exports for one element type, in every layout that it has.
template <class T>
std::vector<Export> exportsOf(const std::string& operation) {
    std::vector<Export> exports{exportOf<T>(operation), exportOf<T>(operation, Layout::PerElement)};
    if (isOnArrays(operation))
        exports.push_back(exportOf<T>(operation, Layout::PerObject));
    return exports;
}

} // namespace test
