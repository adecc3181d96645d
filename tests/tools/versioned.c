/* A program that only carries a version resource, for the version-string
   and process tests; with a number argument it stays alive that many ms. */
#include <windows.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc > 1) Sleep((DWORD)atoi(argv[1]));
    return 0;
}
