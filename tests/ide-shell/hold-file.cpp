// hold-file PATH
//
// Runs under Wine beside a program: opens the file PATH as a program that
// locks it does, sharing it with nobody, so that no other program can read,
// write, rename or replace it; prints "held" and keeps it open until its
// standard input ends. Exit status 1 when the file cannot be opened, 2 for
// a bad command line.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hold-file PATH\n");
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold-file: cannot open %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {}
    CloseHandle(file);
    return 0;
}
