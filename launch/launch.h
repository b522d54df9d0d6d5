// Starting a program under one launch condition, and how it ended.
#pragma once

#include <string>
#include <sys/resource.h>
#include <vector>

// What one of the child's standard streams is connected to.
enum class Stream {
	Pipe,         // a pipe the parent reads (output) or has filled (input)
	File,         // a regular file holding data (input only)
	Null,         // /dev/null
	Full,         // /dev/full: every write fails with ENOSPC
	Closed,       // no descriptor at all
	BrokenPipe,   // a pipe whose read end is gone: a write raises SIGPIPE
	ClosedSocket, // a stream socket whose peer has closed
};

struct Limit {
	int resource;
	rlim_t value;
};

struct Condition {
	std::string name;
	std::vector<std::string> args;  // after argv[0]
	std::vector<std::string> env;   // the whole environment
	Stream in = Stream::Pipe, out = Stream::Pipe, err = Stream::Pipe;
	bool no_argv = false;           // argc 0: an argument vector with no entries
	bool block_signals = false;     // every signal blocked
	bool ignore_signals = false;    // every catchable signal ignored
	std::vector<Limit> limits;
	bool empty_root = false;        // chroot into a folder that holds the program alone
	bool unprivileged = false;      // run as nobody
	int at_once = 1;                // started together, sharing the streams
	int runs = 1;                   // launches in a row
	bool native_only = false;       // the emulator cannot live under this condition
};

// A program and, for a foreign architecture, the emulator that runs it.
struct Program {
	std::string exe;
	std::vector<std::string> emulator;
};

// How one launch ended.
struct Ending {
	std::vector<int> statuses; // wait statuses, one a process
	std::string out, err;      // all that was written to the output pipes
	bool input_unread = true;  // the waiting input is still all there
	std::string error;         // set when the launch itself failed
};

Ending launch(const Program &, const Condition &);

// "exited 13", "killed by signal 6 (Aborted)", ...
std::string describe(int status);
