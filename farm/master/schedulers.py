"""What starts the builders: buildbot try (tools/farm run), on 127.0.0.1
alone, starts "proof"; it triggers the others, each by a scheduler of its
own, run-BUILDER."""
import os

from buildbot.plugins import schedulers


def schedulers_of(here, settings, builders):
    found = [schedulers.Triggerable(name=f'run-{b.name}', builderNames=[b.name])
             for b in builders if b.name != 'proof']
    with open(os.path.join(here, 'try.password')) as f:
        try_password = f.read().strip()
    # Plain TCP, on loopback alone: its one client is tools/farm run on
    # this host, whose password never leaves it; the workers' port is the
    # one that other hosts reach, and it is on TLS.
    found.append(schedulers.Try_Userpass(
        name='try', builderNames=['proof'], port=f'tcp:{settings["try_port"]}:interface=127.0.0.1',
        userpass=[('farm', try_password)]))
    return found
