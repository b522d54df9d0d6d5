# The farm's master, a module a job, which master.cfg puts together:
#
#   table      the presets (BASEDIR/presets.json)
#   workers    the workers file, and the workers that it names
#   builders   a builder for each preset that a worker takes, "release" and
#              "proof", on one checkout step
#   schedulers what starts them: buildbot try, and a trigger for each
#   services   the records that farm/report reads, and the cancelling of a
#              run that tools/farm gave up on
