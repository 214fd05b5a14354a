// The program entry.
#include "app/qt/program_entry.h"

int main(int argc, char** argv) {
    return quorvel::RunProgram(argc, argv);
}
