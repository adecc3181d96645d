#include <windows.h>

// The settings dialog comes later; without it the program ends at once.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
