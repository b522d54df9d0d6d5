"""The builders: one for each preset of the table (and each host-ARCH) that
a worker takes, run on those workers; and two of the master's own,
"proof", which runs the presets that it is asked for and waits for them,
and "release", which makes the image and the release from the bundles that
they uploaded. Each begins with the same fresh checkout of the commit.

Every time limit is scaled by the run's time scale, the property
time_scale: tools/farm run's EXIT13_TIME_SCALE, which it has checked with
cmake/time-scale.cmake; the steps get it too, so that the suite's own
limits scale with them."""
import os
import re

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


def suite(name, command, env, timeout, max_time):
    return steps.ShellCommand(
        name=name, workdir='build/src', haltOnFailure=True, logEnviron=False,
        command=command, env=dict(env, EXIT13_TIME_SCALE=time_scale),
        timeout=scaled(timeout), maxTime=scaled(max_time),
        # Stopped, it gets TERM first, which ninja passes on to the
        # commands that it runs, each in a process group of its own.
        interruptSignal='TERM', sigtermTime=scaled(30))


def preset_factory(here, table, builder):
    """A fresh checkout of the commit, as the master holds it, its preset's
    test (host-ARCH: the host preset), then its bundle to the master."""
    preset = 'host' if builder.startswith('host-') else builder
    f = util.BuildFactory()
    checkout(f, here)
    f.addStep(suite('test', ['tools/test', preset], {'EXIT13_CACHE': worker_cache}, 3 * 3600, 6 * 3600))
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
        f.addStep(steps.DirectoryUpload(
            name='bundle', workersrc=f'src/build/{preset}/bundle', haltOnFailure=True,
            masterdest=util.Interpolate(f'{here}/bundles/%(prop:revision)s/{builder}')))
        f.addStep(steps.MasterShellCommand(
            name='made-by', haltOnFailure=True, logEnviron=False,
            command=['sh', '-c', 'printf "%s\\n" "$1" >"$2"', 'made-by', util.Property('workername'),
                     util.Interpolate(f'{here}/bundles/%(prop:revision)s/{builder}.worker')]))
    return f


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
    release's)."""
    name = 'plan'

    def __init__(self, every, served, platforms, **kwargs):
        super().__init__(**kwargs)
        self.every, self.served, self.platforms = every, served, platforms

    def run(self):
        # The commit names files of the master: it must be a commit's name.
        if not re.fullmatch('[0-9a-f]{40}', self.getProperty('revision') or ''):
            self.descriptionDone = 'no commit: the revision must be 40 hexadecimal digits'
            return defer.succeed(FAILURE)
        asked = self.getProperty('presets', '').split() or self.every
        wrong = [p for p in asked if p not in self.served]
        if wrong:
            self.descriptionDone = f'no worker takes {" ".join(wrong)}'
            return defer.succeed(FAILURE)
        self.setProperty('builders', ' '.join(asked), 'plan')
        self.setProperty('whole', all(p in asked for p in self.platforms), 'plan')
        self.descriptionDone = f'{len(asked)} presets'
        return defer.succeed(SUCCESS)


class RunPresets(steps.Trigger):
    """Runs each preset of the plan on a worker that takes it, and waits."""

    def getSchedulersAndProperties(self):
        return [{'sched_name': f'run-{p}', 'props_to_set': self.set_properties, 'unimportant': False}
                for p in self.getProperty('builders').split()]


def least_busy(builder, workers, request):
    """The worker with the fewest builds under way, so that the presets
    spread over the farm."""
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
    proof.addStep(Plan(every, served, table.platforms, haltOnFailure=True))
    proof.addStep(RunPresets(name='presets', schedulerNames=[f'run-{b}' for b in served],
                             waitForFinish=True, haltOnFailure=True, set_properties=run_properties))
    proof.addStep(steps.Trigger(
        name='image and release', schedulerNames=['run-release'], waitForFinish=True, haltOnFailure=True,
        set_properties=run_properties, doStepIf=lambda step: step.getProperty('whole')))
    found.append(util.BuilderConfig(name='proof', workernames=['farm'], factory=proof,
                                    canStartBuild=lost_request(here)))
    return found
