// The program's entry.
#include "shell/startup.h"

int main(int argc, char** argv)
{
    return qy::RunProgram(argc, argv);
}
