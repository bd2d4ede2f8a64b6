#include <stdio.h>
#include <zelm.h>

int main(void) {
    float points[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const ZelmStatus status = zelmAdd_vac_32f(points[0], sizeof points[0], sizeof(float), 10.0f, points[0],
                                              sizeof points[0], sizeof(float), 3, 2);
    printf("%s: status %d, last element %g\n", zelmGetLibVersion()->libraryName, status, points[1][2]);
    return status != StatusOk;
}
