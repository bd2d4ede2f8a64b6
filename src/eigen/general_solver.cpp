#include "eigen/general_solver.h"

#include "eigen/eigenvectors.h"
#include "eigen/schur.h"

namespace own::general {
namespace {

// Brings a matrix of extreme scale to one at which the products of the iteration are safe. It takes two powers of
// two, since one cannot lift every subnormal number to 1.
template <class T>
class Scaling {
public:
    ZELM_INLINE Scaling(Column<T> entries, Index count) {
        for (Index i = 0; i < count; ++i)
            largest_ = std::max(largest_, magnitude(entries[i]));
        constexpr T limit = static_cast<T>(isSingle<T> ? 0x1p40 : 0x1p400);
        if ((largest_ < 1 / limit || largest_ >= 2 * limit) && isFiniteAndPositive(largest_)) [[unlikely]]
            for (T& factor : factors_) {
                factor = unitScale(largest_);
                largest_ *= factor;
                scaleColumn(entries, count, factor);
            }
    }

    T largest() const { return largest_; }

    // What has become of the caller's 1.
    T unit() const { return factors_[0] * factors_[1]; }

    // An imaginary part never underflows to zero, since it is what tells the caller that two columns are a pair.
    ZELM_INLINE void undo(Column<T> re, Column<T> im, Index begin, Index end) const {
        constexpr T least = std::numeric_limits<T>::denorm_min();
        if (factors_[0] == 1)
            return;
        for (Index i = begin; i < end; ++i) {
            const T scaled = im[i], unscaled = scaled / factors_[1] / factors_[0];
            re[i] = re[i] / factors_[1] / factors_[0];
            im[i] = unscaled != 0 || scaled == 0 ? unscaled : scaled > 0 ? least : -least;
        }
    }

private:
    T largest_ = 0;
    T factors_[2] = {1, 1};
};

// `z` is followed by the room for a second set of vectors, if one is wanted.
template <class T, class Order>
[[gnu::flatten, gnu::noinline]] Status findVectors(Passes passes, Square<T, Order> schurForm, Square<T, Order> z,
                                                   Square<T, Order> work, Column<T> im) {
    const Index elements = z.n * z.n;
    const Substitution<T, Order> substitution(schurForm, work);
    if (passes == Passes::Both)
        std::memcpy(z.first + elements, z.first, elements * sizeof(T));
    for (int set = 0; set < vectorSetsOf(passes); ++set, z.first += elements) {
        const bool isForward = passes == Passes::Forward || set == 1;
        if (!(isForward ? substitution.forwardPass(z) : substitution.backwardPass(z)))
            return StatusEigenvectorBlock;
        normalise(z, im);
    }
    return StatusOk;
}

template <class T, class Order, bool KeepsForm>
[[gnu::flatten, gnu::noinline]] Index iterate(SchurIteration<T, Order, KeepsForm> iteration) {
    return iteration.run();
}

template <class T, class Order>
[[gnu::noinline]] Status solveOrder(Passes passes, const Arithmetic<T>& arithmetic, Order n, T* scratch, Column<T> re,
                                    Column<T> im) {
    const Index elements = n * n;
    const Square<T, Order> h{scratch, n}, z{scratch + elements, n};
    const Square<T, Order> work{z.first + vectorSetsOf(passes) * elements, n};
    const bool wantsVectors = passes != Passes::None;

    const Scaling<T> scaling({scratch}, elements);
    reduceToHessenberg(h, work.column(0));
    if (wantsVectors)
        formOrthogonalFactor(h, work.column(0), z);
    clearReflectors(h);

    const T noise = epsilon<T> * std::min(T(1), scaling.largest());
    // Eigenvalues alone deflate at eps min(1, max |A|) in the caller's units, whatever the scaling, so that one huge
    // entry does not hide the others.
    const T absolute =
        std::min(epsilon<T> * scaling.largest(), std::max(epsilon<T> * scaling.unit(), smallNumber<T>(n)));
    const Index unsolved = wantsVectors ? iterate<T, Order, true>({h, z, re, im, noise, smallNumber<T>(n), arithmetic})
                                        : iterate<T, Order, false>({h, z, re, im, noise, absolute, arithmetic});
    Status status = unsolved == 0 ? StatusOk : StatusNoConvergence;
    if (status == StatusOk && wantsVectors)
        status = findVectors(passes, h, z, work, im);
    scaling.undo(re, im, unsolved, n);
    return status;
}

} // namespace

template <class T>
Status solve(Passes passes, const Arithmetic<T>& arithmetic, Index n, T* scratch, T* re, T* im) {
    const auto solveAs = [=, &arithmetic](auto order) {
        return solveOrder<T>(passes, arithmetic, order, scratch, {re}, {im});
    };
    return withOrder(n, solveAs, [=] { return solveAs(n); });
}

template Status solve(Passes, const Arithmetic<float>&, Index, float*, float*, float*);
template Status solve(Passes, const Arithmetic<double>&, Index, double*, double*, double*);

} // namespace own::general
