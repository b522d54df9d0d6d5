// A program for testing the runner from inside the machine:
//   fixture exit N      exits with status N
//   fixture signal N    raises signal N
//   fixture hang        never ends
//   fixture echo ARG... writes each ARG and a newline to standard output and a
//                       line to standard error; exits 3 if standard input
//                       held anything, else 0
//   fixture env NAME    writes the value of the environment variable NAME and
//                       a newline; exits 1 if it is not set

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	if (argc == 3 && strcmp(argv[1], "exit") == 0)
		return atoi(argv[2]);
	if (argc == 3 && strcmp(argv[1], "signal") == 0)
		return raise(atoi(argv[2])) == 0 ? 0 : 2;
	if (argc == 2 && strcmp(argv[1], "hang") == 0)
		for (;;)
			pause();
	if (argc >= 2 && strcmp(argv[1], "echo") == 0) {
		for (int i = 2; i < argc; ++i)
			printf("%s\n", argv[i]);
		fputs("to standard error\n", stderr);
		char c;
		return read(0, &c, 1) > 0 ? 3 : 0;
	}
	if (argc == 3 && strcmp(argv[1], "env") == 0) {
		const char *value = getenv(argv[2]);
		return value ? printf("%s\n", value) < 0 : 1;
	}
	fputs("usage: fixture exit N | signal N | hang | echo ARG... | env NAME\n", stderr);
	return 2;
}
