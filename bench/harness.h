// The benchmark times each operation beside a peer in the same run and reports the ratio.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "zelm.h"

namespace bench {

// What is compared, and how many times as fast as the peer we mean to be in the geometric mean of its cases.
struct Comparison {
    std::string name;
    double target = 1;
    std::string peer = "Eigen";
};

// The same work done twice. Both functions keep their data alive, and may share it.
struct Contest {
    std::function<ZelmStatus()> ours;
    std::function<void()> peer;
};

// Adds a case to a comparison. Its data is made only if it runs.
void compare(const Comparison& comparison, const std::string& variant, const std::function<Contest()>& prepare);

// Registers a file's comparisons: const Cases cases([] { compare(...); });
struct Cases {
    explicit Cases(void (*add)()) { add(); }
};

// Arrays of this many small objects stay in the cache.
inline constexpr int objectCount = 256;

// Numbers from -1 to 1 at a multiple of 64 bytes. Copies share them.
template <class T>
class Numbers {
public:
    explicit Numbers(std::size_t count);

    T* data() const { return numbers_.get(); }
    T& operator[](std::size_t i) const { return data()[i]; }

private:
    std::shared_ptr<T> numbers_;
};

// One of two exports by element type.
template <class T>
constexpr auto pick(auto single, auto twice) {
    if constexpr (std::is_same_v<T, float>)
        return single;
    else
        return twice;
}

// Adds the usual cases, orders 3 to 6 in both element types, from a function template prepare<T, N>().
template <class Prepare>
void compareOrders(const Comparison& comparison, Prepare prepare) {
    const auto add = [&]<class T, int... N>(const std::string& type, T, std::integer_sequence<int, N...>) {
        (compare(comparison, type + " order " + std::to_string(N), [=] { return prepare.template operator()<T, N>(); }),
         ...);
    };
    add("32f", float(), std::integer_sequence<int, 3, 4, 5, 6>());
    add("64f", double(), std::integer_sequence<int, 3, 4, 5, 6>());
}

} // namespace bench
