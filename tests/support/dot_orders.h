// The orders of summation that the interface promises for dot products, in plain scalar code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace test::dots {

// The order for each number of terms from 3 to 6, read from left to right: "(01)(23)" is (t0 + t1) + (t2 + t3).
using Trees = std::array<std::string_view, 4>;

inline constexpr Trees ascending{"012", "0123", "01234", "012345"};
inline constexpr Trees pairwise{"012", "(01)(23)", "(01)(23)4", "(01)(23)(45)"};

inline bool hasTree(int terms) { return terms >= 3 && terms <= 6; }

// The letter y stands for the last term.
template <class T>
T treeSum(std::string_view tree, const std::vector<T>& terms) {
    std::vector<T> stack;
    std::vector<std::size_t> groupStarts{0};
    for (const char symbol : tree) {
        if (symbol == '(') {
            groupStarts.push_back(stack.size());
            continue;
        }
        if (symbol == ')')
            groupStarts.pop_back();
        else
            stack.push_back(symbol == 'y' ? terms.back() : terms.at(symbol - '0'));
        if (stack.size() == groupStarts.back() + 2) {
            stack[stack.size() - 2] += stack.back();
            stack.pop_back();
        }
    }
    return stack.at(0);
}

// Leading terms up to `peel`, then whole blocks dealt out to lanes, then the rest.
struct Lanes {
    int lanes = 1, block = 1, peel = 0;
};

inline constexpr Lanes inOrder{}, evenOdd{2, 2};

// Lanes that start where a vector reaches a multiple of 16 bytes, if it ever does.
template <class T>
Lanes alignedLanes(int lanes, int block, const void* vector) {
    const auto rest = static_cast<int>(reinterpret_cast<std::uintptr_t>(vector) % 16);
    return rest % sizeof(T) != 0 ? inOrder : Lanes{lanes, block, (16 - rest) % 16 / static_cast<int>(sizeof(T))};
}

template <class T>
T laneSum(Lanes order, const std::vector<T>& terms) {
    const int count = static_cast<int>(terms.size());
    T s[8] = {};
    int k = 0;
    for (; k < order.peel && k < count; ++k)
        s[0] += terms[k];
    for (; k + order.block <= count; k += order.block)
        for (int j = 0; j < order.block; ++j)
            s[j % order.lanes] += terms[k + j];
    T sum = ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
    for (; k < count; ++k)
        sum += terms[k];
    return sum;
}

// The objects that one thread of a team works on, seen from object n.
struct Share {
    int first = 0, count = 0;

    Share(int n, int objects, int team) {
        for (int thread = 0; first + count <= n; ++thread) {
            first += count;
            count = objects / team + (thread < objects % team ? 1 : 0);
        }
    }
};

} // namespace test::dots
