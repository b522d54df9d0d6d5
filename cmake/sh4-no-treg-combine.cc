// A plugin for Debian's sh4 cross gcc 12 that turns off its SH passes
// sh_treg_combine2 and sh_treg_combine3. At -O1 and above they drop the load
// from loops such as `for (i = 0; p[i]; i++);` and leave the branch testing
// a stale T bit. -fdisable-rtl-... cannot name them: the compiler reads it
// before the SH back end has added its passes. The plugin finds them when
// the unit starts and closes their gates. Built and used so:
//
//   c++ -shared -fPIC -fno-rtti -O2 -I$(sh4-linux-gnu-gcc -print-file-name=plugin)/include
//       -o sh4-no-treg-combine.so cmake/sh4-no-treg-combine.cc
//   sh4-linux-gnu-gcc -fplugin=./sh4-no-treg-combine.so ...
//
// Every way it could fail to be in force stops the compiler instead: a
// plugin that cannot load, a compiler other than the one it was built
// against, one that lacks these passes.
#include "gcc-plugin.h"
#include "plugin-version.h"
#include "context.h"
#include "diagnostic-core.h"
#include "pass_manager.h"
#include "tree-pass.h"

int plugin_is_GPL_compatible;

static const char *const names[] = {"rtl-sh_treg_combine2", "rtl-sh_treg_combine3"};
static opt_pass *passes[2];

static void find(void *, void *)
{
	for (int i = 0; i < 2; ++i)
		if (!(passes[i] = g->get_passes()->get_pass_by_name(names[i])))
			error("sh4-no-treg-combine: this compiler has no pass %s", names[i]);
}

static void gate(void *status, void *)
{
	if (current_pass == passes[0] || current_pass == passes[1])
		*static_cast<bool *>(status) = false;
}

int plugin_init(struct plugin_name_args *plugin, struct plugin_gcc_version *version)
{
	if (!plugin_default_version_check(version, &gcc_version))
		return 1;
	register_callback(plugin->base_name, PLUGIN_START_UNIT, find, nullptr);
	register_callback(plugin->base_name, PLUGIN_OVERRIDE_GATE, gate, nullptr);
	return 0;
}
