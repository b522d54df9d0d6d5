"""The builders: one for each preset of the table (and each host-ARCH) that
a worker takes, run on those workers; and two of the master's own,
"proof", which runs the presets that it is asked for and waits for them,
and "release", which makes the image and the release from the bundles that
they uploaded. Each begins with the same fresh checkout of the commit.

A platform's bundle that two connected workers can make is made by two,
of two hosts where there are (the first field of their info/host), that
must agree: the proof plans the pair, and asks for two builds of the
preset, one by each (the property "wanted"): the first runs the preset's
test (its role "build"), the second only builds the bundle (its role
"bundle"). Each uploads its bundle to BASEDIR/agree/RUN/PRESET/ROLE/,
which must name the run's commit; the second of the pair to end compares
the two byte for byte, and only two that agree become the platform's
bundle, BASEDIR/bundles/COMMIT/PRESET/. With one worker, its bundle is
the platform's at once: "one builder".

Every time limit is scaled by the run's time scale, the property
time_scale: tools/farm run's EXIT13_TIME_SCALE, which it has checked with
cmake/time-scale.cmake; the steps get it too, so that the suite's own
limits scale with them."""
import filecmp
import json
import os
import re
import shutil

from twisted.internet import defer

from buildbot.plugins import steps, util
from buildbot.process import buildstep
from buildbot.process.results import FAILURE, SUCCESS

from .services import lost_request

revision = util.Property('revision')
time_scale = util.Property('time_scale', default='1')
# What a run's proof hands on to each build that it starts.
run_properties = {'run': util.Property('run'), 'time_scale': time_scale}


def scaled(seconds):
    """SECONDS times the run's time scale, rounded up to a whole second, as
    cmake/time-scale.cmake does (the scale in thousandths, which it has at
    most three decimals of)."""
    @util.renderer
    def limit(props):
        milli = round(float(props.getProperty('time_scale') or 1) * 1000)
        return (seconds * milli + 999) // 1000
    return limit


@util.renderer
def worker_cache(props):
    # The worker's own cache: the workers file's, else one beside its
    # builders' folders, which outlives their builds.
    return props.getProperty('cache') or os.path.join(props.getProperty('builddir'), '..', 'cache')


def checkout(f, here):
    """The steps that begin every build: the last build's folder removed,
    the commit's git bundle from the master, over the worker's own
    connection (the master's local worker's too), and the commit checked
    out of it, in build/src."""
    f.addStep(steps.RemoveDirectory(name='clean', dir='build', haltOnFailure=True))
    f.addStep(steps.FileDownload(
        name='source', mastersrc=util.Interpolate(f'{here}/sources/%(prop:revision)s.bundle'),
        workerdest='source.bundle', haltOnFailure=True))
    f.addStep(steps.ShellCommand(
        name='checkout', haltOnFailure=True, logEnviron=False,
        command=['sh', '-c', 'git clone -q --no-checkout source.bundle src && git -C src checkout -q --detach "$1"',
                 'checkout', revision]))


def suite(name, command, env, timeout, max_time, **kwargs):
    return steps.ShellCommand(
        name=name, workdir='build/src', haltOnFailure=True, logEnviron=False, **kwargs,
        command=command, env=dict(env, EXIT13_TIME_SCALE=time_scale),
        timeout=scaled(timeout), maxTime=scaled(max_time),
        # Stopped, it gets TERM first, which ninja passes on to the
        # commands that it runs, each in a process group of its own.
        interruptSignal='TERM', sigtermTime=scaled(30))


def role_is(*roles):
    return lambda step: (step.getProperty('role') or 'build') in roles


def bundle_only(preset):
    """What makes build/PRESET/bundle/ complete, and nothing else: the
    packages that building needs, the tree without its tests, and its
    target bundle, which builds the executable, its manual and its
    initramfs first, as release/rebuild-test builds it again. They are the
    same bytes as tools/test PRESET's, which builds the same target among
    the rest."""
    return ['sh', '-c', 'tools/setup --build "$1" && cmake --preset "$1" -DBUILD_TESTING=OFF && '
            'cmake --build --preset "$1" --target bundle',
            'bundle-only', preset]


# The worker's link of the bundle that it built, signed with its key
# (farm/worker-key): its products are the bundle's files, and the names
# that the release gives three of them (the executable, its initramfs and
# its bill of materials), so that the release's provenance can match its
# files with what the builders made. Made in build/PRESET/in-toto, of
# links to the bundle's files, which in-toto-run follows.
LINK = r"""set -e
b=build/$1/bundle s=build/$1/in-toto
rm -rf "$s"
mkdir -p "$s/link"
names=
for f in "$b"/*; do
	ln -s "../bundle/${f##*/}" "$s/${f##*/}"
	names="$names ${f##*/}"
done
release=$(sed -n 's/^  "release": "\(.*\)",$/\1/p' "$b/facts.json")
if [ -n "$release" ]; then
	initramfs=exit13-initramfs-${release#exit13-}.cpio
	ln -s ../bundle/exit13 "$s/$release"
	ln -s ../bundle/exit13-initramfs.cpio "$s/$initramfs"
	ln -s ../bundle/exit13.spdx.json "$s/$release.spdx.json"
	names="$names $release $initramfs $release.spdx.json"
fi
[ -f "$2" ] || { echo "this worker has no in-toto key, $2: give it one with farm/worker-key on its host"; exit 1; }
# shellcheck disable=SC2086 # the names hold no space
in-toto-run --quiet --step-name "build-$1" --key "$2" --key-type ed25519 --base-path "$s" \
	--metadata-directory "$s/link" --no-command --products $names
echo "signed: $(ls "$s/link")"
"""


def preset_factory(here, table, builder):
    """A fresh checkout of the commit, as the master holds it, its preset's
    test (host-ARCH: the host preset), or the bundle alone for the second
    of two builders, then its bundle to the master, which checks its commit
    and that the two builders agree."""
    preset = 'host' if builder.startswith('host-') else builder
    f = util.BuildFactory()
    if builder in table.platforms:
        f.addStep(Key(here, builder, name='key', haltOnFailure=True))
    checkout(f, here)
    env = {'EXIT13_CACHE': worker_cache}
    f.addStep(suite('test', ['tools/test', preset], env, 3 * 3600, 6 * 3600, doStepIf=role_is('build')))
    if builder in table.platforms:
        f.addStep(suite('bundle-only', bundle_only(preset), env, 3 * 3600, 6 * 3600, doStepIf=role_is('bundle')))
    if preset == 'host':
        # The host that ran it is of the architecture asked for: the
        # bundle says which.
        arch = builder[5:] if builder.startswith('host-') else table.fact('host', 'debian_arch')
        f.addStep(steps.ShellCommand(
            name='architecture', workdir='build/src', haltOnFailure=True, logEnviron=False,
            command=['sh', '-c', 'grep -q "\\"debian_arch\\": \\"$1\\"" build/host/bundle/facts.json || '
                     '{ echo "this worker\'s host is not $1: $(grep debian_arch build/host/bundle/facts.json)"; exit 1; }',
                     'architecture', arch]))
    if builder in table.platforms:
        f.addStep(steps.ShellCommand(
            name=f'link build-{builder}', workdir='build/src', haltOnFailure=True, logEnviron=False,
            command=['sh', '-c', LINK, 'link', preset, util.Interpolate('%(prop:builddir)s/../in-toto-key')]))
        f.addStep(Forget(here, builder, name='forget', haltOnFailure=True))
        agree = f'{here}/agree/%(prop:run)s/{builder}/%(prop:role:-build)s'
        f.addStep(steps.DirectoryUpload(
            name='bundle', workersrc=f'src/build/{preset}/bundle', haltOnFailure=True,
            masterdest=util.Interpolate(agree)))
        f.addStep(steps.DirectoryUpload(
            name='link', workersrc=f'src/build/{preset}/in-toto/link', haltOnFailure=True,
            masterdest=util.Interpolate(f'{agree}.link')))
        f.addStep(Commit(here, builder, name='commit', haltOnFailure=True))
        f.addStep(Agree(here, builder, name='agree', haltOnFailure=True))
    return f


class MasterStep(buildstep.BuildStep):
    """A step that the master runs itself, on the files that it was sent,
    and whose stdio log says why it failed (the record keeps its end)."""

    def __init__(self, here, builder, **kwargs):
        super().__init__(**kwargs)
        self.here, self.builder = here, builder

    def folder(self, role=None):
        return os.path.join(self.here, 'agree', self.getProperty('run'), self.builder,
                            role or self.getProperty('role') or 'build')

    @defer.inlineCallbacks
    def say(self, result, done, *lines):
        self.descriptionDone = done
        stdio = yield self.addLog('stdio')
        yield stdio.addStdout(''.join(f'{line}\n' for line in (done,) + lines))
        yield stdio.finish()
        return result


class Key(MasterStep):
    """The worker's in-toto public key, as it sent it (its info/in-toto-key),
    is the one pinned for its name, BASEDIR/keys/NAME.pub; the first time
    that the master sees the worker, it pins it."""

    def run(self):
        worker = self.getProperty('workername')
        said = (self.worker.info.getProperty('in-toto-key') or '').strip()
        try:
            key = json.loads(said)
            good = key['keytype'] == 'ed25519' and re.fullmatch('[0-9a-f]{64}', key['keyval']['public'])
        except (ValueError, KeyError, TypeError):
            good = False
        if not good:
            return self.say(FAILURE, f'the worker {worker} sent no in-toto key that can be read: give it one with '
                            'farm/worker-key WORKDIR on its host, and start it again')
        pin = os.path.join(self.here, 'keys', f'{worker}.pub')
        if os.path.exists(pin):
            with open(pin) as f:
                if f.read().strip() != said:
                    return self.say(FAILURE, f'the worker {worker} signs with another in-toto key than the one '
                                    f'pinned for it, {pin}: if {worker} was made again, forget the old key with '
                                    f'tools/farm add {worker}, or delete {pin}')
            return self.say(SUCCESS, f'the key pinned for {worker}')
        os.makedirs(os.path.dirname(pin), exist_ok=True)
        with open(f'{pin}.new', 'w') as f:
            f.write(said + '\n')
        os.rename(f'{pin}.new', pin)
        return self.say(SUCCESS, f'pinned the key of {worker}, the first time it was seen')


def signed_by(link_folder, pin):
    """Whether the one link in LINK_FOLDER is signed by the key in the file
    PIN, by in-toto's own modules."""
    from in_toto.models.metadata import Metablock
    from securesystemslib.interface import import_ed25519_publickey_from_file
    links = [n for n in os.listdir(link_folder) if n.endswith('.link')]
    if len(links) != 1:
        return None
    try:
        Metablock.load(os.path.join(link_folder, links[0])).verify_signature(import_ed25519_publickey_from_file(pin))
    except Exception:
        return None
    return os.path.join(link_folder, links[0])


class Forget(MasterStep):
    """What an earlier try of this build of the run uploaded, and the mark
    that it ended, go before its bundle comes again."""

    def run(self):
        shutil.rmtree(self.folder(), ignore_errors=True)
        shutil.rmtree(f'{self.folder()}.link', ignore_errors=True)
        if os.path.exists(f'{self.folder()}.worker'):
            os.remove(f'{self.folder()}.worker')
        return self.say(SUCCESS, 'nothing left of an earlier try')


class Commit(MasterStep):
    """The bundle names the run's commit, exactly: not another one, and not
    one with changes that no commit holds."""

    def run(self):
        worker, revision = self.getProperty('workername'), self.getProperty('revision')
        try:
            with open(os.path.join(self.folder(), 'facts.json')) as f:
                commit = json.load(f).get('commit')
        except (OSError, ValueError) as e:
            return self.say(FAILURE, f'the bundle that {worker} made has no facts.json that can be read: {e}')
        if commit != revision:
            return self.say(FAILURE, f'the bundle that {worker} made names the commit {json.dumps(commit)}, '
                            f'not the run\'s, {revision}: {worker} did not build the commit asked for')
        return self.say(SUCCESS, f'of {revision}')


def differ(one, two):
    """The files of the bundle folders ONE and TWO that are not the same
    bytes, or not in both."""
    def files(top):
        return {os.path.relpath(os.path.join(d, n), top) for d, _, names in os.walk(top) for n in names}
    a, b = files(one), files(two)
    return sorted((a ^ b) | {f for f in a & b if not filecmp.cmp(os.path.join(one, f), os.path.join(two, f),
                                                                  shallow=False)})


# The master's own: the second of a pair to end compares, and one at a
# time, so that two ending at once do not both think that they are first.
agreeing = defer.DeferredLock()


class Agree(MasterStep):
    """One builder: its bundle is the platform's. Two: the first to end
    leaves its bundle, and its worker's name beside it; the second compares
    them, and the platform's bundle is theirs only when they are the same
    bytes. PRESET.worker names the builders, a line each."""

    def run(self):
        return agreeing.run(self.agree)

    @defer.inlineCallbacks
    def agree(self):
        worker, role = self.getProperty('workername'), self.getProperty('role') or 'build'
        pair = (self.getProperty('pair') or '').split()
        if not signed_by(f'{self.folder()}.link', os.path.join(self.here, 'keys', f'{worker}.pub')):
            result = yield self.say(FAILURE, f'the link of the bundle that {worker} made is not signed by the key '
                                    f'pinned for {worker}')
            return result
        with open(f'{self.folder()}.worker', 'w') as f:
            f.write(worker + '\n')
        made_by = [worker]
        if len(pair) == 2:
            other = 'bundle' if role == 'build' else 'build'
            try:
                with open(f'{self.folder(other)}.worker') as f:
                    other_worker = f.read().strip()
            except FileNotFoundError:
                result = yield self.say(SUCCESS, 'waiting for the bundle of the other builder, '
                                        f'{pair[role == "build"]}')
                return result
            made_by = [other_worker, worker] if role == 'bundle' else [worker, other_worker]
            wrong = differ(self.folder('build'), self.folder('bundle'))
            if wrong:
                result = yield self.say(
                    FAILURE, f'the bundles of {made_by[0]} and {made_by[1]} differ: {" ".join(wrong)}',
                    *(f'differs: {name}' for name in wrong),
                    f'both are kept in {os.path.dirname(self.folder())}')
                return result
        said = f'two builders agree: {made_by[0]} {made_by[1]}' if len(set(made_by)) == 2 else \
            f'one builder: {worker}'
        self.setProperty('builders', said, 'agree')
        bundles = os.path.join(self.here, 'bundles', self.getProperty('revision'))
        os.makedirs(bundles, exist_ok=True)
        target = os.path.join(bundles, self.builder)
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(self.folder('build' if len(pair) == 2 else role), target)
        with open(f'{target}.worker', 'w') as f:
            f.write(''.join(f'{w}\n' for w in dict.fromkeys(made_by)))
        # Beside it, each builder's link and its pinned key, which the
        # release's provenance holds: PRESET.WORKER.link, PRESET.WORKER.pub.
        for old in os.listdir(bundles):
            if old.startswith(f'{self.builder}.') and old.endswith(('.link', '.pub')):
                os.remove(os.path.join(bundles, old))
        for r, w in (zip(('build', 'bundle'), made_by) if len(pair) == 2 else [(role, worker)]):
            shutil.copyfile(signed_by(f'{self.folder(r)}.link', os.path.join(self.here, 'keys', f'{w}.pub')),
                            os.path.join(bundles, f'{self.builder}.{w}.link'))
            shutil.copyfile(os.path.join(self.here, 'keys', f'{w}.pub'),
                            os.path.join(bundles, f'{self.builder}.{w}.pub'))
        # What the builders sent is the platform's bundle now.
        shutil.rmtree(os.path.dirname(self.folder()), ignore_errors=True)
        result = yield self.say(SUCCESS, said)
        return result


def release_factory(here):
    """On the master: a fresh checkout of the commit, then tools/test's
    image and release stages from the uploaded bundles alone."""
    f = util.BuildFactory()
    bundles = util.Interpolate(f'{here}/bundles/%(prop:revision)s')
    checkout(f, here)
    for stage in ('image', 'release'):
        f.addStep(suite(stage, ['tools/test', '--bundles', bundles, stage], {}, 3600, 3 * 3600))
    return f


class Plan(buildstep.BuildStep):
    """Checks the commit and the presets asked for (all when none), that a
    worker takes each, and says whether they are every platform (the
    release's); and picks the two builders of each platform's bundle that
    two connected workers take, as "pairs"."""
    name = 'plan'

    def __init__(self, every, served, platforms, takers, **kwargs):
        super().__init__(**kwargs)
        self.every, self.served, self.platforms, self.takers = every, served, platforms, takers

    @defer.inlineCallbacks
    def run(self):
        # The commit and the run name files of the master: they must be a
        # commit's name, and tools/farm's.
        if not re.fullmatch('[0-9a-f]{40}', self.getProperty('revision') or ''):
            self.descriptionDone = 'no commit: the revision must be 40 hexadecimal digits'
            return FAILURE
        if not re.fullmatch('[0-9A-Za-z][0-9A-Za-z._-]*', str(self.getProperty('run'))):
            self.descriptionDone = 'no run: the property run must be a name of letters, digits, ".", "_" and "-"'
            return FAILURE
        asked = self.getProperty('presets', '').split() or self.every
        wrong = [p for p in asked if p not in self.served]
        if wrong:
            self.descriptionDone = f'no worker takes {" ".join(wrong)}'
            return FAILURE
        hosts = {w['name']: host_of(w) for w in (yield self.master.data.get(('workers',))) if w['connected_to']}
        pairs = {}
        for i, p in enumerate(asked):
            if p in self.platforms:
                two = pair_of([w for w in self.takers.get(p, []) if w in hosts], hosts, i)
                if two:
                    pairs[p] = two
        self.setProperty('builders', ' '.join(asked), 'plan')
        self.setProperty('pairs', pairs, 'plan')
        self.setProperty('whole', all(p in asked for p in self.platforms), 'plan')
        self.descriptionDone = f'{len(asked)} presets, {len(pairs)} of them by two builders'
        return SUCCESS


def host_of(worker):
    """The host that a worker says it runs on: its info/host up to the
    first ":", which every worker of one host begins with; else its own
    name, a host of its own."""
    said = ((worker.get('workerinfo') or {}).get('host') or '').split(':', 1)[0].strip()
    return said or f'the worker {worker["name"]}'


def pair_of(takers, hosts, i):
    """Two of the connected TAKERS, of two hosts where they are of more
    than one, else of one; the I-th preset's pair begins at its I-th
    taker, so that the pairs, and the tests that the first of each runs,
    spread over the farm. None with fewer than two."""
    if len(takers) < 2:
        return None
    takers = sorted(takers)
    start = i % len(takers)
    first, others = takers[start], takers[start + 1:] + takers[:start]
    second = next((w for w in others if hosts[w] != hosts[first]), others[0])
    return [first, second]


class RunPresets(steps.Trigger):
    """Runs each preset of the plan on a worker that takes it, and waits:
    a preset of a pair twice, the test on its first builder, the bundle
    alone on its second."""

    def getSchedulersAndProperties(self):
        pairs = self.getProperty('pairs') or {}
        found = []
        for p in self.getProperty('builders').split():
            if p in pairs:
                first, second = pairs[p]
                for role, wanted in (('build', first), ('bundle', second)):
                    found.append({'sched_name': f'run-{p}', 'unimportant': False, 'props_to_set': dict(
                        self.set_properties, role=role, wanted=wanted, pair=f'{first} {second}')})
            else:
                found.append({'sched_name': f'run-{p}', 'props_to_set': self.set_properties, 'unimportant': False})
        return found


def least_busy(builder, workers, request):
    """The worker that the request wants (the property "wanted"), while it
    is connected: until it is free, the request waits for it; else the
    worker with the fewest builds under way, so that the presets spread
    over the farm."""
    wanted = request.properties.getProperty('wanted')
    if wanted:
        for wfb in workers:
            if wfb.worker.name == wanted:
                return wfb
        if wanted in builder.master.workers.connections:
            return None

    def busy(wfb):
        return sum(1 for w in wfb.worker.workerforbuilders.values() if w.isBusy())
    return min(workers, key=lambda wfb: (busy(wfb), wfb.worker.name)) if workers else None


def builders(here, table, farm):
    every = table.presets + sorted(farm.natives)
    found = [util.BuilderConfig(name=b, workernames=farm.takers(b), factory=preset_factory(here, table, b),
                                nextWorker=least_busy, collapseRequests=False, canStartBuild=lost_request(here))
             for b in every if farm.takers(b)]
    served = [b.name for b in found]
    found.append(util.BuilderConfig(name='release', workernames=['farm'], factory=release_factory(here),
                                    canStartBuild=lost_request(here)))
    proof = util.BuildFactory()
    proof.addStep(Plan(every, served, table.platforms, {b: farm.takers(b) for b in served}, haltOnFailure=True))
    proof.addStep(RunPresets(name='presets', schedulerNames=[f'run-{b}' for b in served],
                             waitForFinish=True, haltOnFailure=True, set_properties=run_properties))
    proof.addStep(steps.Trigger(
        name='image and release', schedulerNames=['run-release'], waitForFinish=True, haltOnFailure=True,
        set_properties=run_properties, doStepIf=lambda step: step.getProperty('whole')))
    found.append(util.BuilderConfig(name='proof', workernames=['farm'], factory=proof,
                                    canStartBuild=lost_request(here)))
    return found
