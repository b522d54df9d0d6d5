"""The workers file, BASEDIR/workers (docs/farm.md), a line each:

    NAME PASSWORD-FILE NAME... [builds=N] [cache=PATH]

NAME... the presets that it takes (all: every one; host-ARCH: the host
preset, run on a worker whose host is of the Debian architecture ARCH);
and a line "listen ADDRESS" to bind elsewhere than 127.0.0.1. What it
cannot take, it refuses, naming the line."""
import os
import subprocess
from collections import namedtuple

from buildbot.plugins import worker

Worker = namedtuple('Worker', 'name password takes builds cache')


class Workers:
    """The workers file read: its workers, in its order, the host-ARCH
    presets that they take (natives), and the address to listen on."""

    def __init__(self, here, table):
        self.here = here
        self.listen = '127.0.0.1'
        self.workers = []
        self.natives = set()
        with open(os.path.join(here, 'workers')) as f:
            for number, line in enumerate(f, 1):
                self.line(f'workers, line {number}', line.split('#', 1)[0].split(), table)
        if not self.workers:
            self.fail('workers names no worker')

    def fail(self, message):
        raise ValueError(f'{self.here}: {message}')

    def line(self, where, words, table):
        if not words:
            return
        if words[0] == 'listen':
            if len(words) != 2:
                self.fail(f'{where}: "listen ADDRESS"')
            self.listen = words[1]
            return
        if len(words) < 3:
            self.fail(f'{where}: "NAME PASSWORD-FILE PRESET... [builds=N] [cache=PATH]"')
        name, password_file, rest = words[0], os.path.expanduser(words[1]), words[2:]
        if name in ('farm', 'proof', 'release') or any(w.name == name for w in self.workers):
            self.fail(f'{where}: the name {name} is taken')
        options = dict(w.split('=', 1) for w in rest if '=' in w)
        unknown = set(options) - {'builds', 'cache'}
        if unknown:
            self.fail(f'{where}: no option {", ".join(sorted(unknown))}: builds=N, cache=PATH')
        takes = []
        for p in (w for w in rest if '=' not in w):
            if p == 'all':
                takes += table.presets
            elif p in table:
                takes.append(p)
            elif p.startswith('host-') and len(p) > 5:
                takes.append(p)
                self.natives.add(p)
            else:
                self.fail(f'{where}: no preset {p}; the presets are: all {" ".join(table.presets)}, or host-ARCH')
        self.outside_any_checkout(password_file)
        try:
            with open(password_file) as f:
                password = f.read().strip()
        except OSError as e:
            self.fail(f'{where}: the password file {password_file} cannot be read: {e.strerror}')
        if not password:
            self.fail(f'{where}: the password file {password_file} is empty')
        builds = options.get('builds', '1')
        if not builds.isdigit() or int(builds) < 1:
            self.fail(f'{where}: builds={builds}: a number, 1 or more')
        self.workers.append(Worker(name, password, takes, int(builds), options.get('cache')))

    def outside_any_checkout(self, path):
        """A password file must be no file of a repository."""
        folder = os.path.dirname(os.path.realpath(path))
        inside = subprocess.run(['git', '-C', folder, 'rev-parse', '--show-toplevel'],
                                capture_output=True, text=True)
        if inside.returncode == 0:
            self.fail(f'the password file {path} is in the git checkout {inside.stdout.strip()}: '
                      'keep it outside any repository')

    def takers(self, builder):
        return [w.name for w in self.workers if builder in w.takes]

    def configs(self):
        # Each worker's cache reaches its builds as the property "cache".
        found = [worker.Worker(w.name, w.password, max_builds=w.builds, properties={'cache': w.cache or ''})
                 for w in self.workers]
        # The master's own: it runs no preset, only "proof" and "release".
        return found + [worker.LocalWorker('farm', workdir=os.path.join(self.here, 'builds'))]
