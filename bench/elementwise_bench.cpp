#include "peer.h"

namespace bench {
namespace {

const Cases cases([] {
    compareOrders({"Add_vac"}, []<class T, int N>() {
        constexpr int element = sizeof(T), vector = N * element;
        const Numbers<T> a(N * objectCount), d(N * objectCount);
        return Contest{[=] {
                           return pick<T>(zelmAdd_vac_32f, zelmAdd_vac_64f)(a.data(), vector, element, 2, d.data(),
                                                                            vector, element, N, objectCount);
                       },
                       [=] {
                           T *src = a.data(), *dst = d.data();
                           for (int n = 0; n < objectCount; ++n)
                               vectorAt<N>(dst, n) = vectorAt<N>(src, n).array() + T(2);
                       }};
    });
});

} // namespace
} // namespace bench
