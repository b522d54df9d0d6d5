"""The master's services, each on Buildbot's own interfaces (its message
queue and its data API), never on its database:

  Records  writes what each run did, for farm/report and farm/test, as JSON
           lines, BASEDIR/records/RUN.jsonl (RUN: the run's property "run"):
             {"build": ..., "id": ..., "request": ..., "worker": ...,
              "started": ..., "complete": null, "results": null}
           as each build begins ("request": the build request that it
           runs, which a build that lost its worker leaves to the next); the
           same with its end and its result as it ends, a retried build's
           too, with, for a platform's bundle, its "role" ("build": the
           preset's test; "bundle": the bundle alone, by the second of two
           builders) and "builders", what its step agree found ("one
           builder: W", "two builders agree: W1 W2"), and its steps as
           "parts", each
             {"name": ..., "said": ..., "results": ..., "started": ...,
              "complete": ...[, "tail": [LINE...]]}
           with the last lines of its log when it failed; as they change,
             {"waiting": [BUILDER...], "left": N}
           the builders of the run's requests that no worker has taken and
           no connected worker takes, and how many of its requests have not
           ended (0 once nothing of the run is left); and once, when
           something other than its own builds ends the run,
             {"ended": REASON}
           a sentence: tools/farm gave up on it, tools/farm stop, the
           master shut down, or the master was lost while it ran.
  Cancels  every two seconds, for each file RUN in BASEDIR/cancel, for
           every run under way while BASEDIR/stopping is there, and for a
           run that a master before this one took, ends the run (the file
           says why), cancels every request of it that has not ended, and
           stops its builds; the file RUN goes once nothing of the run is
           left, BASEDIR/stopping once every run is ended.

A run belongs to the master that took it: one that this master's process
found under way when it began (the last one's, which crashed or shut down),
it ends as lost and cancels, and none of its requests starts a build
(lost_request, each builder's canStartBuild), for Buildbot would run the
claimed ones again, the proof first and then its presets a second time.

A result is Buildbot's number: 0 success, 1 warnings, 2 failure, 3 skipped,
4 exception, 5 retry, 6 cancelled."""
import json
import os
import re

from twisted.internet import defer, task
from twisted.python import log

from buildbot.data import resultspec
from buildbot.util import service

# How many of a failed step's last lines its record keeps.
TAIL = 40


def seconds(when):
    return None if when is None else int(when.timestamp())


def master_began(here):
    """When this master's process began, to the second: twistd writes its
    pid file as it starts, before any request can reach the master."""
    return int(os.stat(os.path.join(here, 'twistd.pid')).st_mtime)


def lost_request(here):
    """Each builder's canStartBuild: no build for a request of a run that a
    master before this one took (its buildset older than this process)."""
    def can_start(builder, worker, request):
        return request.submittedAt is None or request.submittedAt >= master_began(here)
    return can_start


@defer.inlineCallbacks
def runs_under_way(master):
    """{RUN: [BUILDSET...]}: each run's buildsets that have not ended, as the
    data API gives them."""
    runs = {}
    for bs in (yield master.data.get(('buildsets',), filters=[resultspec.Filter('complete', 'eq', [False])])):
        properties = yield master.data.get(('buildsets', bs['bsid'], 'properties'))
        run = (properties or {}).get('run', (None,))[0]
        if run is not None:
            runs.setdefault(run, []).append(bs)
    return runs


@defer.inlineCallbacks
def requests_left(master, buildsets):
    found = []
    for bs in buildsets:
        found += yield master.data.get(('buildrequests',), filters=[
            resultspec.Filter('buildsetid', 'eq', [bs['bsid']]), resultspec.Filter('complete', 'eq', [False])])
    return found


@defer.inlineCallbacks
def cancel(master, buildsets, reason):
    """Every request of the buildsets that has not ended, cancelled, and its
    build stopped."""
    for br in (yield requests_left(master, buildsets)):
        yield master.data.control('cancel', {'reason': reason}, ('buildrequests', br['buildrequestid']))


class Loop(service.BuildbotService):
    """A service that calls its step every two seconds, and says what went
    wrong in the master's log, rather than stop."""
    what = None
    folder_name = None

    # Its folder, known from the start: a service starts before the
    # master configures it.
    def checkConfig(self, here):
        self.here, self.folder = here, os.path.join(here, self.folder_name)

    def reconfigService(self, here):
        self.here, self.folder = here, os.path.join(here, self.folder_name)

    @defer.inlineCallbacks
    def startService(self):
        yield super().startService()
        self.loop = task.LoopingCall(self.guarded)
        self.loop.start(2, now=False)

    def stopService(self):
        if self.loop.running:
            self.loop.stop()
        return super().stopService()

    @defer.inlineCallbacks
    def guarded(self):
        try:
            yield self.step()
        except Exception:
            log.err(None, self.what)


class Records(Loop):
    name = 'records'
    what = "writing the runs' records"
    folder_name = 'records'

    @defer.inlineCallbacks
    def startService(self):
        # Each run's last "waiting" line, so that it is written as it changes.
        self.waiting = {}
        yield super().startService()
        # One event at a time, in the order they came, so that a run's
        # proof's end is written after the ends of the builds it waited for.
        self.lock = defer.DeferredLock()
        self.consumer = yield self.master.mq.startConsuming(
            lambda key, msg: self.lock.run(self.build_event, key, msg), ('builds', None, None))

    @defer.inlineCallbacks
    def stopService(self):
        self.consumer.stopConsuming()
        yield super().stopService()

    def path(self, run):
        # A run's name is a file's: tools/farm's, of digits and -.
        if not isinstance(run, str) or not re.fullmatch('[0-9A-Za-z][0-9A-Za-z._-]*', run):
            return None
        return os.path.join(self.folder, f'{run}.jsonl')

    def write(self, run, record):
        path = self.path(run)
        if path is None:
            return
        os.makedirs(self.folder, exist_ok=True)
        with open(path, 'a') as f:
            f.write(json.dumps(record) + '\n')

    def end(self, run, reason):
        """The run's line {"ended": REASON}, once: the record says whether
        a master, this one or the last, has written it."""
        path = self.path(run)
        if path is None:
            return
        try:
            with open(path) as f:
                if any('ended' in json.loads(line) for line in f if line.endswith('\n')):
                    return
        except FileNotFoundError:
            pass
        self.write(run, {'ended': reason})

    @defer.inlineCallbacks
    def build_event(self, key, msg):
        if key[-1] not in ('new', 'finished'):
            return
        try:
            build = yield self.master.data.get(('builds', msg['buildid']))
            request = yield self.master.data.get(('buildrequests', build['buildrequestid']))
            properties = yield self.master.data.get(('buildsets', request['buildsetid'], 'properties'))
            run = (properties or {}).get('run', (None,))[0]
            if run is None:
                return
            builder = yield self.master.data.get(('builders', build['builderid']))
            worker = yield self.master.data.get(('workers', build['workerid'])) if build['workerid'] else None
            record = {'build': builder['name'], 'id': build['buildid'], 'request': build['buildrequestid'],
                      'worker': worker and worker['name'], 'started': seconds(build['started_at']), 'complete': seconds(build['complete_at']),
                      'results': build['results']}
            if key[-1] == 'finished':
                said = yield self.master.data.get(('builds', build['buildid'], 'properties'))
                for name, prop in (('role', 'role'), ('builders', 'builders')):
                    if prop in (said or {}):
                        record[name] = said[prop][0]
                record['parts'] = []
                for step in (yield self.master.data.get(('builds', build['buildid'], 'steps'))):
                    record['parts'].append({
                        'name': step['name'], 'said': step['state_string'], 'results': step['results'],
                        'started': seconds(step['started_at']), 'complete': seconds(step['complete_at'])})
                    if step['results'] not in (None, 0, 1, 3):
                        record['parts'][-1]['tail'] = yield self.tail(step['stepid'])
            self.write(run, record)
            # A build that ends as the master shuts down (which stops
            # them all) ends the run: no later master resumes it.
            if key[-1] == 'finished' and self.master.botmaster.shuttingDown:
                self.end(run, 'the master shut down while the run was under way')
        except Exception:
            log.err(None, f'recording the build of {key}')

    @defer.inlineCallbacks
    def tail(self, stepid):
        """The last lines of the step's stdio log, each without its stream
        (o, e or h), which begins it."""
        stdio = yield self.master.data.get(('steps', stepid, 'logs', 'stdio'))
        if not stdio or not stdio['num_lines']:
            return []
        first = max(0, stdio['num_lines'] - TAIL)
        chunk = yield self.master.data.get(('logs', stdio['logid'], 'contents'), offset=first, limit=TAIL)
        return [line[1:] for line in (chunk or {}).get('content', '').splitlines()]

    @defer.inlineCallbacks
    def step(self):
        runs = yield runs_under_way(self.master)
        served = set()
        for w in (yield self.master.data.get(('workers',))):
            if w['connected_to']:
                served |= {c['builderid'] for c in w['configured_on']}
        names = {b['builderid']: b['name'] for b in (yield self.master.data.get(('builders',)))}
        now = {}
        for run, buildsets in runs.items():
            left = yield requests_left(self.master, buildsets)
            alone = sorted({names.get(r['builderid']) for r in left
                            if not r['claimed'] and r['builderid'] not in served})
            now[run] = {'waiting': alone, 'left': len(left)}
        # A run that was under way and is no longer: nothing of it is left.
        for run in set(self.waiting) - set(now):
            now[run] = {'waiting': [], 'left': 0}
        for run, record in now.items():
            if self.waiting.get(run) != record:
                self.write(run, record)
        self.waiting = {run: record for run, record in now.items() if record['left']}


class Cancels(Loop):
    name = 'cancels'
    what = 'cancelling what tools/farm gave up on'
    folder_name = 'cancel'

    @staticmethod
    def reason(path, otherwise):
        try:
            with open(path) as f:
                return f.read().strip() or otherwise
        except FileNotFoundError:
            return otherwise

    @defer.inlineCallbacks
    def step(self):
        runs = set(os.listdir(self.folder)) if os.path.isdir(self.folder) else set()
        stopping = os.path.join(self.here, 'stopping')
        under_way = yield runs_under_way(self.master)
        reasons = {run: self.reason(os.path.join(self.folder, run), 'tools/farm gave up on the run')
                   for run in runs & set(under_way)}
        if os.path.exists(stopping):
            reasons.update({run: self.reason(stopping, 'tools/farm stop') for run in under_way})
        # What a master before this one took and left ends as lost, the
        # first of its ends (tools/farm run, which saw the master go, gave
        # up on it too).
        began = master_began(self.here)
        reasons.update({run: 'the master was lost while the run was under way (it crashed or was killed) and '
                             'started again; a run is not resumed: run tools/farm run again'
                        for run, buildsets in under_way.items()
                        if min(bs['submitted_at'] for bs in buildsets) < began})
        records = self.master.service_manager.namedServices['records']
        for run, reason in reasons.items():
            records.end(run, reason)
            yield cancel(self.master, under_way[run], reason)
        for run in runs - set(under_way):
            os.remove(os.path.join(self.folder, run))
        # tools/farm stop waits for this: every run ended and cancelled.
        if os.path.exists(stopping):
            os.remove(stopping)


def services(here):
    return [Records(here=here), Cancels(here=here)]
