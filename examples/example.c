/* Solves one 3x3 system for each body, right where the bodies lie. */
#include <stdio.h>
#include <zelm.h>

typedef struct {
    /* Fifteen doubles make a Body 120 bytes, and that is the stride from one body's matrix or
       vector to the next. */
    double inertia[3][3], torque[3], acceleration[3];
} Body;

int main(void) {
    /* The solutions are (1, 2, 3) and (3, 2, 1); the first row gives 4 * 1 + 2 * 2 = 8. */
    Body bodies[2] = {{{{4, 2, 0}, {2, 5, 2}, {0, 2, 5}}, {8, 18, 19}, {0}},
                      {{{1, 0, 0}, {0, 4, 0}, {0, 0, 16}}, {3, 8, 16}, {0}}};
    double factors[2][3][3];
    /* Strides count bytes. */
    const int body = sizeof(Body), matrix = sizeof factors[0], row = sizeof factors[0][0], element = sizeof(double);

    ZelmStatus status = zelmCholeskyDecomp_ma_64f(bodies->inertia[0], body, row, element, /* sources */
                                                  factors[0][0], matrix, row, element,    /* results */
                                                  3, 2);                                  /* order, count */
    /* Substitution reads the factors, so it must wait for a decomposition that succeeded.
       Otherwise the accelerations printed below are still the initial zeros. */
    if (status == StatusOk)
        status = zelmCholeskyBackSubst_mava_64f(factors[0][0], matrix, row, element, bodies->torque, body, element,
                                                bodies->acceleration, body, element, 3, 2);

    for (int n = 0; n < 2; ++n)
        printf("%g %g %g\n", bodies[n].acceleration[0], bodies[n].acceleration[1], bodies[n].acceleration[2]);
    return status != StatusOk;
}
