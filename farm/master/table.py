"""The presets: cmake/presets.json, which tools/farm copies into BASEDIR as
presets.json. Its order is the table's, the host first; a machine is the
row that says so (its "machine"), whatever its name."""
import json
import os


class Table:
    def __init__(self, here):
        with open(os.path.join(here, 'presets.json')) as f:
            rows = json.load(f)['presets']
        self.facts = {row['preset']: row for row in rows}
        self.presets = [row['preset'] for row in rows]
        self.platforms = [row['preset'] for row in rows if not row['machine']]

    def __contains__(self, preset):
        return preset in self.facts

    def fact(self, preset, column):
        return self.facts[preset][column]
