// Packs of four floats or two doubles. This is the only file that speaks SSE2.
//
// Every function of a pack has a scalar twin with the same bits, so that arithmetic can be written once for a
// value V that is either one number or one number from each of several objects.
#pragma once

#include <emmintrin.h>

#include <concepts>
#include <limits>

#include "core/base.h"

namespace own {

namespace detail {
template <class T>
struct Register;
template <>
struct Register<float> {
    using Numbers = float __attribute__((vector_size(16)));
    using Bits = int __attribute__((vector_size(16)));
};
template <>
struct Register<double> {
    using Numbers = double __attribute__((vector_size(16)));
    using Bits = decltype(Numbers() < Numbers());
};
} // namespace detail

template <class T>
inline constexpr bool isSingle = std::is_same_v<T, float>;

template <class T>
inline constexpr T epsilon = std::numeric_limits<T>::epsilon();
template <class T>
inline constexpr T smallestNormal = std::numeric_limits<T>::min();

// The outcome of a comparison in each lane.
template <class T>
struct Mask {
    typename detail::Register<T>::Numbers lanes; // all ones or all zeros

    // Bit i is set if lane i is true.
    ZELM_INLINE int bits() const {
        if constexpr (isSingle<T>)
            return _mm_movemask_ps(lanes);
        else
            return _mm_movemask_pd(lanes);
    }
    ZELM_INLINE friend bool any(Mask mask) { return mask.bits() != 0; }
    ZELM_INLINE friend bool all(Mask mask) { return mask.bits() == (isSingle<T> ? 0xF : 0x3); }

    ZELM_INLINE friend Mask operator|(Mask a, Mask b) { return of(a.raw() | b.raw()); }
    ZELM_INLINE friend Mask operator&(Mask a, Mask b) { return of(a.raw() & b.raw()); }
    ZELM_INLINE friend Mask operator^(Mask a, Mask b) { return of(a.raw() ^ b.raw()); }
    ZELM_INLINE friend Mask operator!(Mask a) { return of(~a.raw()); }

    using Bits = typename detail::Register<T>::Bits;
    ZELM_INLINE Bits raw() const { return reinterpret_cast<Bits>(lanes); }
    ZELM_INLINE static Mask of(Bits raw) { return {reinterpret_cast<decltype(lanes)>(raw)}; }
};

template <class T>
struct Pack {
    using Element = T;
    using Numbers = typename detail::Register<T>::Numbers;
    static constexpr int width = 16 / sizeof(T);

    Numbers lanes;

    Pack() = default;
    ZELM_INLINE Pack(Numbers numbers) : lanes(numbers) {}

    // The same value in every lane.
    ZELM_INLINE Pack(T value) {
        if constexpr (isSingle<T>)
            lanes = _mm_set1_ps(value);
        else
            lanes = _mm_set1_pd(value);
    }

    // lane(0), lane(1), ... in the first N lanes and +0 in the others.
    template <int N = width, class Lane>
    ZELM_INLINE static Pack gather(Lane lane) {
        if constexpr (isSingle<T>)
            return Numbers{lane(0), N > 1 ? lane(1) : 0, N > 2 ? lane(2) : 0, N > 3 ? lane(3) : 0};
        else
            return Numbers{lane(0), N > 1 ? lane(1) : 0};
    }

    // Reads exactly N elements from any address; the other lanes are +0.
    template <int N = width>
    ZELM_INLINE static Pack load(const void* address) {
        if constexpr (N == width)
            return loadElement<Numbers>(address);
        else if constexpr (N == 1)
            return Numbers{loadElement<T>(address)};
        else if constexpr (N == 2)
            return reinterpret_cast<Numbers>(Pack<double>::load<1>(address).lanes);
        else
            return _mm_movelh_ps(load<2>(address).lanes, load<1>(static_cast<const std::byte*>(address) + 8).lanes);
    }

    // Writes exactly the first N lanes to any address.
    template <int N = width>
    ZELM_INLINE void store(void* address) const {
        if constexpr (N == width) {
            storeElement(address, lanes);
        } else if constexpr (N == 1) {
            storeElement(address, lanes[0]);
        } else {
            storeElement(address, _mm_castps_pd(lanes)[0]);
            if constexpr (N == 3)
                storeElement(static_cast<std::byte*>(address) + 8, _mm_movehl_ps(lanes, lanes)[0]);
        }
    }

    // Writes past the cache to a multiple of 16. Call finishStreaming() after the last such store.
    ZELM_INLINE void stream(void* address) const {
        _mm_stream_si128(static_cast<__m128i*>(address), reinterpret_cast<__m128i>(lanes));
    }

    ZELM_INLINE T operator[](int lane) const { return lanes[lane]; }

    ZELM_INLINE friend Pack operator+(Pack a, Pack b) { return a.lanes + b.lanes; }
    ZELM_INLINE friend Pack operator-(Pack a, Pack b) { return a.lanes - b.lanes; }
    ZELM_INLINE friend Pack operator*(Pack a, Pack b) { return a.lanes * b.lanes; }
    ZELM_INLINE friend Pack operator/(Pack a, Pack b) { return a.lanes / b.lanes; }
    ZELM_INLINE friend Pack operator-(Pack a) { return -a.lanes; }
    ZELM_INLINE Pack& operator+=(Pack other) { return *this = *this + other; }
    ZELM_INLINE Pack& operator-=(Pack other) { return *this = *this - other; }
    ZELM_INLINE Pack& operator*=(Pack other) { return *this = *this * other; }

    ZELM_INLINE friend Mask<T> operator<(Pack a, Pack b) { return Mask<T>::of(a.lanes < b.lanes); }
    ZELM_INLINE friend Mask<T> operator<=(Pack a, Pack b) { return Mask<T>::of(a.lanes <= b.lanes); }
    ZELM_INLINE friend Mask<T> operator>(Pack a, Pack b) { return b < a; }
    ZELM_INLINE friend Mask<T> operator>=(Pack a, Pack b) { return b <= a; }
    ZELM_INLINE friend Mask<T> operator==(Pack a, Pack b) { return Mask<T>::of(a.lanes == b.lanes); }
};

// a + b with a as the processor's first operand, so that where both are NaNs the result is a's. The compiler takes +
// to commute and exchanges the operands as it likes, which changes nothing else.
template <class V>
ZELM_INLINE V sumAsWritten(V a, V b) {
    if constexpr (std::is_same_v<V, float>)
        asm("addss %1, %0" : "+x"(a) : "xm"(b));
    else if constexpr (std::is_same_v<V, double>)
        asm("addsd %1, %0" : "+x"(a) : "xm"(b));
    else if constexpr (isSingle<typename V::Element>)
        asm("addps %1, %0" : "+x"(a.lanes) : "x"(b.lanes)); // a memory operand would have to be aligned
    else
        asm("addpd %1, %0" : "+x"(a.lanes) : "x"(b.lanes));
    return a;
}

// Writes one float past the cache, to any address.
ZELM_INLINE void streamElement(void* address, float value) {
    _mm_stream_si32(static_cast<int*>(address), loadElement<int>(&value));
}

ZELM_INLINE void finishStreaming() { _mm_sfence(); }

// Has a pack computed by this point. Left alone, the compiler delays arithmetic until its result is stored, and
// spills all that was loaded for it in the meantime.
template <class T>
ZELM_INLINE void computeNow(Pack<T>& pack) {
    asm volatile("" : "+x"(pack.lanes));
}

// Moving lanes

// Picks lanes by number: those of a come first, then those of b.
template <int... Lanes, class T>
ZELM_INLINE Pack<T> shuffle(Pack<T> a, Pack<T> b) {
    return __builtin_shufflevector(a.lanes, b.lanes, Lanes...);
}

template <int... Lanes, class T>
ZELM_INLINE Pack<T> shuffle(Pack<T> a) {
    return shuffle<Lanes...>(a, a);
}

// One lane in all four. The integer shuffle, unlike the floating-point one, leaves its source intact.
template <int Lane>
ZELM_INLINE Pack<float> spread(Pack<float> a) {
    return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(a.lanes), Lane * 0x55));
}

ZELM_INLINE void transpose(Pack<double> (&rows)[2]) {
    const auto first = shuffle<0, 2>(rows[0], rows[1]);
    rows[1] = shuffle<1, 3>(rows[0], rows[1]);
    rows[0] = first;
}

ZELM_INLINE void transpose(Pack<float> (&rows)[4]) {
    const auto upperLeft = shuffle<0, 4, 1, 5>(rows[0], rows[1]), upperRight = shuffle<2, 6, 3, 7>(rows[0], rows[1]);
    const auto lowerLeft = shuffle<0, 4, 1, 5>(rows[2], rows[3]), lowerRight = shuffle<2, 6, 3, 7>(rows[2], rows[3]);
    rows[0] = shuffle<0, 1, 4, 5>(upperLeft, lowerLeft);
    rows[1] = shuffle<2, 3, 6, 7>(upperLeft, lowerLeft);
    rows[2] = shuffle<0, 1, 4, 5>(upperRight, lowerRight);
    rows[3] = shuffle<2, 3, 6, 7>(upperRight, lowerRight);
}

// One lane in both.
template <int Lane>
ZELM_INLINE Pack<double> spread(Pack<double> a) {
    return _mm_castsi128_pd(_mm_shuffle_epi32(_mm_castpd_si128(a.lanes), Lane == 0 ? 0x44 : 0xEE));
}

// Functions of numbers and of packs

ZELM_INLINE bool any(bool condition) { return condition; }
ZELM_INLINE bool all(bool condition) { return condition; }

template <std::floating_point T>
ZELM_INLINE T select(bool condition, T ifTrue, T ifFalse) {
    return condition ? ifTrue : ifFalse;
}
ZELM_INLINE Pack<float> select(Mask<float> mask, Pack<float> ifTrue, Pack<float> ifFalse) {
    return _mm_or_ps(_mm_and_ps(mask.lanes, ifTrue.lanes), _mm_andnot_ps(mask.lanes, ifFalse.lanes));
}
ZELM_INLINE Pack<double> select(Mask<double> mask, Pack<double> ifTrue, Pack<double> ifFalse) {
    return _mm_or_pd(_mm_and_pd(mask.lanes, ifTrue.lanes), _mm_andnot_pd(mask.lanes, ifFalse.lanes));
}

// a if a > b, and otherwise b, also where either is a NaN.
template <class V>
ZELM_INLINE V largerOf(V a, V b) {
    if constexpr (std::is_floating_point_v<V>)
        return a > b ? a : b;
    else if constexpr (isSingle<typename V::Element>)
        return _mm_max_ps(a.lanes, b.lanes);
    else
        return _mm_max_pd(a.lanes, b.lanes);
}

template <std::floating_point T>
ZELM_INLINE void exchangeIf(bool condition, T& a, T& b) {
    const T first = a;
    a = select(condition, b, a);
    b = select(condition, first, b);
}
template <class T>
ZELM_INLINE void exchangeIf(Mask<T> mask, Pack<T>& a, Pack<T>& b) {
    const Mask<T> x{a.lanes}, y{b.lanes}, difference = (x ^ y) & mask;
    a = (x ^ difference).lanes;
    b = (y ^ difference).lanes;
}

ZELM_INLINE float magnitude(float x) { return __builtin_fabsf(x); }
ZELM_INLINE double magnitude(double x) { return __builtin_fabs(x); }
ZELM_INLINE Pack<float> magnitude(Pack<float> x) { return _mm_andnot_ps(_mm_set1_ps(-0.0F), x.lanes); }
ZELM_INLINE Pack<double> magnitude(Pack<double> x) { return _mm_andnot_pd(_mm_set1_pd(-0.0), x.lanes); }

// The scalar roots are single instructions too, since the library is built without errno.
ZELM_INLINE float squareRoot(float x) { return __builtin_sqrtf(x); }
ZELM_INLINE double squareRoot(double x) { return __builtin_sqrt(x); }
ZELM_INLINE Pack<float> squareRoot(Pack<float> x) { return _mm_sqrt_ps(x.lanes); }
ZELM_INLINE Pack<double> squareRoot(Pack<double> x) { return _mm_sqrt_pd(x.lanes); }

// A value that the compiler must take as unknown. Even with -frounding-math it folds an exact sum of two values that
// it knows, and gives a zero sum the sign that rounding to nearest gives: 0 - 0 becomes +0, although rounding downward
// makes it -0. Arithmetic on a value passed through here happens at run time, in the caller's mode.
template <std::floating_point T>
ZELM_INLINE T atRunTime(T x) {
    asm("" : "+x"(x));
    return x;
}
template <class T>
ZELM_INLINE Pack<T> atRunTime(Pack<T> x) {
    asm("" : "+x"(x.lanes));
    return x;
}

// The processor's 12-bit estimates of 1 / x and 1 / sqrt(x). Their bits differ between processors.
ZELM_INLINE Pack<float> reciprocalEstimate(Pack<float> x) { return _mm_rcp_ps(x.lanes); }
ZELM_INLINE Pack<float> reciprocalRootEstimate(Pack<float> x) { return _mm_rsqrt_ps(x.lanes); }
ZELM_INLINE float reciprocalEstimate(float x) { return reciprocalEstimate(Pack<float>(x))[0]; }
ZELM_INLINE float reciprocalRootEstimate(float x) { return reciprocalRootEstimate(Pack<float>(x))[0]; }

// The first two lanes as doubles, and back.
ZELM_INLINE Pack<double> widened(Pack<float> x) { return _mm_cvtps_pd(x.lanes); }
ZELM_INLINE Pack<double> widened(Pack<double> x) { return x; }
template <class T>
ZELM_INLINE Pack<T> roundedTo(Pack<double> x) {
    if constexpr (isSingle<T>)
        return _mm_cvtpd_ps(x.lanes);
    else
        return x;
}

// The number type of a value that is a number or a pack.
template <class V>
struct Scalar {
    using Type = V;
};
template <class T>
struct Scalar<Pack<T>> {
    using Type = T;
};
template <class V>
using ScalarOf = typename Scalar<V>::Type;

// 0 - x, at run time whatever the compiler knows of x. Unlike -x, it gives +0 for either zero when rounding to
// nearest, and -0 for +0 when rounding downward.
template <class V>
ZELM_INLINE V fromZero(V x) {
    return atRunTime(V(ScalarOf<V>(0))) - x;
}

// The calling thread's rounding mode, exception masks and treatment of subnormal numbers.
class FloatingPointModes {
public:
    static FloatingPointModes current() { return FloatingPointModes(_mm_getcsr() & controlBits); }
    void apply() const { _mm_setcsr((_mm_getcsr() & ~controlBits) | bits_); }

private:
    static constexpr unsigned controlBits = 0xFFC0; // the lower six are the sticky exception flags

    explicit FloatingPointModes(unsigned bits) : bits_(bits) {}

    unsigned bits_;
};

} // namespace own
