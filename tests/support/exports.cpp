/*
 * Looks up library functions by name and calls them through one uniform argument list. A static
 * table, generated by expanding a macro over exports.inc, is turned on first use into a map of
 * records, and each Export is a handle to one record. A call compares the list with the parameter
 * names, passes it to an invoker that checks types and unpacks values, and sets flags in the
 * record. Those flags are shared by all handles to the same name, and the report of what remains
 * untested reads them.
 */
#include "support/exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "scripted_core.h"

namespace test {
namespace {

using AnyFunction = void (*)();
using Invoker = ZelmStatus (*)(AnyFunction, const Argument*);

// Unpacks one argument as the C++ type of its parameter. An int parameter accepts sizes, counts,
// strides and offsets alike, so a mix-up among those passes here and is caught only by the name
// comparison in Export::call.
template <class Parameter>
Parameter valueOf(const Argument& argument) {
    const auto require = [](bool fits) {
        if (!fits)
            throw std::logic_error("an argument does not have its parameter's type");
    };
    if constexpr (std::is_pointer_v<Parameter>) {
        require(argument.role == Role::Pointer);
        return static_cast<Parameter>(const_cast<void*>(argument.pointer));
    } else if constexpr (std::is_same_v<Parameter, int>) {
        require(argument.role != Role::Pointer && argument.role != Role::Float && argument.role != Role::Double);
        return argument.integer;
    } else if constexpr (std::is_same_v<Parameter, float>) {
        require(argument.role == Role::Float);
        return argument.single;
    } else {
        require(argument.role == Role::Double);
        return argument.real;
    }
}

// Deduces the parameter types from the function's own type and returns a captureless lambda, which
// converts to a plain Invoker. The lambda casts the function back to its exact type before
// calling, since a call through any other type is undefined. It reads one list entry per
// parameter, so the list must be at least that long.
template <class... Parameters>
constexpr Invoker invokerFor(ZelmStatus(ZELM_API*)(Parameters...)) {
    return [](AnyFunction function, const Argument* arguments) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return reinterpret_cast<ZelmStatus(ZELM_API*)(Parameters...)>(function)(
                valueOf<Parameters>(arguments[I])...);
        }
        (std::index_sequence_for<Parameters...>());
    };
}

// How the name of a parameter with a given role ends, without its first letter, whose case varies.
std::string_view endingOf(Role role) {
    // Dropping the first letter lets "owStride" match both "rowStride" and "aRowStride". Other
    // roles give an empty ending, which every name ends with, so for them only the type is
    // checked.
    switch (role) {
    case Role::ObjectStride: return "bjectStride";
    case Role::RowStride: return "owStride";
    case Role::ElementStride: return "lementStride";
    case Role::Offset: return "ffset";
    case Role::Count: return "ount";
    default: return "";
    }
}

} // namespace

struct Export::Record {
    std::string name;
    std::vector<std::string> parameters;
    AnyFunction function = nullptr;
    Invoker invoke = nullptr;
    // Atomic because expectThreading calls the same export from two threads, and both calls may
    // set these flags.
    std::atomic<bool> called = false, askedForThreads = false, triedConcurrently = false;
};

namespace {

std::map<std::string, Export::Record>& records() {
    static const struct {
        const char* name;
        const char* parameters;
        AnyFunction function;
        Invoker invoke;
    } prototypes[] = {
#define ZELM_EXPORT(slot, name, argumentBytes, parameters)                                                             \
    {#name, parameters, reinterpret_cast<AnyFunction>(name), invokerFor(name)},
#include "exports.inc"
#undef ZELM_EXPORT
    };
    // Built once, and nothing is erased later, so the record pointers held by Export stay valid.
    static auto byName = [] {
        std::map<std::string, Export::Record> all;
        for (const auto& prototype : prototypes) {
            // Constructs the record inside the map, because its atomic members make it impossible
            // to copy or move.
            Export::Record& record = all[prototype.name];
            record.name = prototype.name;
            record.function = prototype.function;
            record.invoke = prototype.invoke;
            std::istringstream names(prototype.parameters);
            for (std::string name; names >> name;)
                record.parameters.push_back(name);
        }
        return all;
    }();
    return byName;
}

} // namespace

Argument& Arguments::operator[](Role role) {
    for (Argument& argument : list)
        if (argument.role == role)
            return argument;
    throw std::logic_error("no argument has that role");
}

void Arguments::appendOperand(const std::shared_ptr<Storage>& storage) {
    const auto group = storage->arguments();
    list.insert(list.end(), group.begin(), group.end());
    operands.push_back(storage);
}

Export::Export(const std::string& name) {
    const auto found = records().find(name);
    if (found == records().end())
        throw std::logic_error("there is no export " + name);
    record_ = &found->second;
}

ZelmStatus Export::call(const Arguments& arguments) const {
    const auto& parameters = record_->parameters;
    // Lets one test pass a final Count to single-object exports too. With six parameters and seven
    // arguments, 7 - 1 matches 6 and the call goes ahead.
    const bool spareCount = arguments.list.back().role == Role::Count && !takesCount();
    if (arguments.list.size() - spareCount != parameters.size())
        throw std::logic_error(name() + " takes another number of arguments");
    // Two strides in the wrong order are both int, so only their names can reveal the swap.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!parameters[i].ends_with(endingOf(arguments.list[i].role)))
            throw std::logic_error(name() + " has " + parameters[i] + " where the test passes something else");

    const int queriesBefore = coreScript()->threadQueries;
    // The invoker reads just as many entries as there are parameters, so a spare Count is never
    // looked at.
    const ZelmStatus status = record_->invoke(record_->function, arguments.list.data());
    // A refused call does not count, so an export tested only with bad arguments is still reported
    // as untested.
    if (status == StatusOk)
        record_->called = true;
    if (coreScript()->threadQueries != queriesBefore)
        record_->askedForThreads = true;

    // Looks only at operands in the list. A caller that copies just the arguments, as expectChecks
    // does, skips this check.
    for (const auto& operand : arguments.operands)
        EXPECT_TRUE(operand->gapsAreIntact()) << name() << " wrote outside an operand's elements";
    return status;
}

const std::string& Export::name() const { return record_->name; }

Layout Export::layout() const {
    return name().ends_with("_L") ? Layout::PerObject : name().ends_with("_P") ? Layout::PerElement : Layout::Standard;
}

// Needs the whole name to be "count", whereas the comparison in call is content with the ending.
bool Export::takesCount() const { return std::ranges::count(record_->parameters, "count") != 0; }

void Export::markTriedConcurrently() const { record_->triedConcurrently = true; }

std::vector<Export> Export::all() {
    std::vector<Export> exports;
    for (auto& [name, record] : records())
        exports.push_back(Export(&record));
    return exports;
}

// Lists an export at most once: the missing concurrent trial is mentioned only after a successful
// call has been made.
std::vector<std::string> Export::untested() {
    std::vector<std::string> names;
    for (const auto& [name, record] : records())
        if (!record.called)
            names.push_back(name);
        else if (record.askedForThreads && !record.triedConcurrently)
            names.push_back(name + " from several threads");
    return names;
}

// Each letter after the underscore starts a form, except 'a', which extends the one before. For
// "Add_vac", v starts a form, a makes it "va", and c starts the next. The code must therefore not
// begin with 'a'.
std::vector<std::string> formsOf(const std::string& operation) {
    std::vector<std::string> forms;
    for (const char letter : operation.substr(operation.find('_') + 1))
        if (letter == 'a')
            forms.back() += letter;
        else
            forms.emplace_back(1, letter);
    return forms;
}

// The search starts at the underscore, so the 'a' in the name of "Trace_m" does not make it an
// array operation.
bool isOnArrays(const std::string& operation) { return operation.find('a', operation.find('_')) != std::string::npos; }

} // namespace test
