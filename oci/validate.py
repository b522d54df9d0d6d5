"""Checks an OCI image layout of exit13.

    python3 validate.py LAYOUT SCHEMAS TOP VERSION EPOCH [SBOM-LAYOUT]

Every document (oci-layout, index.json, each index, manifest and config)
must validate against the image-spec's JSON schemas in SCHEMAS; every
descriptor's digest and size must match its blob; each platform's config
must name the index's architecture and run /usr/bin/exit13; each layer must
hold /usr/bin/exit13 alone, root's, mode 0755, in root's folders of mode
0755. The index and every manifest must carry the org.opencontainers.image.*
annotations, version VERSION (the changelog's), revision the HEAD of the
source tree TOP, and created EPOCH's time (the changelog's date), which must
be each config's too; source EXIT13_SOURCE_URL's value or none. In SBOM-LAYOUT, the bills of materials as artefacts, each
platform's manifest must have a referrers index, tagged sha256-HEX after its
digest, that lists one artefact of type application/spdx+json whose subject
is that manifest and whose one layer is a blob of that type. Prints a line
a platform, and what is wrong on failure.
"""

import gzip
import hashlib
import io
import json
import os
import pathlib
import subprocess
import sys
import tarfile
import time

import jsonschema

try:  # jsonschema 4.18 and later resolve references through a registry
    from referencing import Registry
    from referencing.jsonschema import DRAFT4
except ImportError:
    Registry = None

INDEX = "application/vnd.oci.image.index.v1+json"
MANIFEST = "application/vnd.oci.image.manifest.v1+json"
CONFIG = "application/vnd.oci.image.config.v1+json"
LAYER = "application/vnd.oci.image.layer.v1.tar+gzip"

if len(sys.argv) not in (6, 7):
    sys.exit("usage: validate.py LAYOUT SCHEMAS TOP VERSION EPOCH [SBOM-LAYOUT]")
layout, schemas, top_dir = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
version, epoch = sys.argv[4], sys.argv[5]
sbom_layout = pathlib.Path(sys.argv[6]) if len(sys.argv) > 6 else None
errors = []


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


created = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(int(epoch)))
# Each annotation's value, and whose it is.
ANNOTATIONS = {
    "version": (version, "the changelog's"),
    "revision": (run("git", "-C", str(top_dir), "rev-parse", "HEAD"), "HEAD's"),
    "created": (created, "the image's time"),
    "licenses": ("BSD-2-Clause", "exit13's"),
    "title": ("exit13", "its name"),
}
if os.environ.get("EXIT13_SOURCE_URL"):
    ANNOTATIONS["source"] = (os.environ["EXIT13_SOURCE_URL"], "EXIT13_SOURCE_URL's")


def check_annotations(document, what):
    annotations = document.get("annotations", {})
    for key, (want, whose) in ANNOTATIONS.items():
        got = annotations.get(f"org.opencontainers.image.{key}")
        if got != want:
            errors.append(f"{what}: org.opencontainers.image.{key} is {got}, not {want}, {whose}")
    description = annotations.get("org.opencontainers.image.description", "")
    if not description or "\n" in description:
        errors.append(f"{what}: org.opencontainers.image.description is not one line: {description!r}")
    if "source" not in ANNOTATIONS and "org.opencontainers.image.source" in annotations:
        errors.append(f"{what}: org.opencontainers.image.source is given, but EXIT13_SOURCE_URL is not")


def schema(name):
    return json.loads((schemas / name).read_text())


def by_url(url):
    # The schemas name each other by URLs under opencontainers.org; every
    # one of them is a file beside the others, by its base name.
    return schema(url.rsplit("/", 1)[-1].split("#")[0])


def validate(document, name, what):
    if Registry:
        registry = Registry(retrieve=lambda url: DRAFT4.create_resource(by_url(url)))
        validator = jsonschema.Draft4Validator(schema(name), registry=registry)
    else:
        resolver = jsonschema.RefResolver("", schema(name), handlers={"https": by_url})
        validator = jsonschema.Draft4Validator(schema(name), resolver=resolver)
    for e in validator.iter_errors(document):
        errors.append(f"{what}: {e.message}")


class Missing(Exception):
    pass


def blob(descriptor, what, layout=layout):
    algorithm, digest = descriptor["digest"].split(":", 1)
    path = layout / "blobs" / algorithm / digest
    if not path.is_file():
        errors.append(f"{what}: no blob {descriptor['digest']} in the layout")
        raise Missing()
    data = path.read_bytes()
    if hashlib.sha256(data).hexdigest() != digest:
        errors.append(f"{what}: the blob's sha256 is not its digest")
    if len(data) != descriptor["size"]:
        errors.append(f"{what}: the blob is {len(data)} bytes, its descriptor says {descriptor['size']}")
    return data


def check_layer(data, what):
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as tar:
        members = {m.name.rstrip("/"): m for m in tar.getmembers()}
    if sorted(members) != ["usr", "usr/bin", "usr/bin/exit13"]:
        errors.append(f"{what}: holds {sorted(members)}, not usr/bin/exit13 alone")
        return
    for name, m in members.items():
        kind = m.isfile() if name.endswith("exit13") else m.isdir()
        if not kind or m.uid or m.gid or m.mode != 0o755:
            errors.append(f"{what}: {name} is type {m.type}, owner {m.uid}:{m.gid}, mode {m.mode:o}")


SPDX = "application/spdx+json"
platforms = {}  # each platform's manifest's descriptor, by its name
validate(json.loads((layout / "oci-layout").read_text()), "image-layout-schema.json", "oci-layout")
top = json.loads((layout / "index.json").read_text())
validate(top, "image-index-schema.json", "index.json")
for ref in top["manifests"]:
    name = ref.get("annotations", {}).get("org.opencontainers.image.ref.name")
    if ref["mediaType"] != INDEX or not name:
        errors.append("index.json: names something other than a tagged image index")
        continue
    try:
        index = json.loads(blob(ref, name))
    except Missing:
        continue
    validate(index, "image-index-schema.json", name)
    check_annotations(index, f"{name} index")
    for entry in index["manifests"]:
        platform = entry.get("platform", {})
        what = "/".join(filter(None, [platform.get("os"), platform.get("architecture"), platform.get("variant")]))
        if entry["mediaType"] != MANIFEST:
            errors.append(f"{what}: not an image manifest")
            continue
        try:
            manifest = json.loads(blob(entry, what))
            config = json.loads(blob(manifest["config"], f"{what} config"))
        except Missing:
            continue
        validate(manifest, "image-manifest-schema.json", f"{what} manifest")
        validate(config, "config-schema.json", f"{what} config")
        check_annotations(manifest, f"{what} manifest")
        if config.get("created") != created:
            errors.append(f"{what}: the config's created is {config.get('created')}, not {created}")
        if manifest["config"]["mediaType"] != CONFIG:
            errors.append(f"{what}: the config's media type is {manifest['config']['mediaType']}")
        if (config.get("os"), config.get("architecture")) != (platform.get("os"), platform.get("architecture")):
            errors.append(f"{what}: the config says {config.get('os')}/{config.get('architecture')}")
        if config.get("config", {}).get("Entrypoint") != ["/usr/bin/exit13"]:
            errors.append(f"{what}: the entrypoint is {config.get('config', {}).get('Entrypoint')}")
        if len(manifest["layers"]) != 1 or manifest["layers"][0]["mediaType"] != LAYER:
            errors.append(f"{what}: not one gzip layer")
            continue
        try:
            layer = blob(manifest["layers"][0], f"{what} layer")
        except Missing:
            continue
        check_layer(layer, f"{what} layer")
        if "sha256:" + hashlib.sha256(gzip.decompress(layer)).hexdigest() != config["rootfs"]["diff_ids"][0]:
            errors.append(f"{what}: the layer is not the config's diff_id")
        platforms[what] = {k: entry[k] for k in ("mediaType", "digest", "size")}
        print(f"{name} {what}: {len(layer)} bytes of layer, annotated {manifest.get('annotations', {}).get('org.opencontainers.image.revision', 'with no revision')}")

if sbom_layout:
    validate(json.loads((sbom_layout / "oci-layout").read_text()), "image-layout-schema.json", "SBOMs' oci-layout")
    tags = {}
    for ref in json.loads((sbom_layout / "index.json").read_text())["manifests"]:
        tags[ref.get("annotations", {}).get("org.opencontainers.image.ref.name")] = ref
    for what, subject in platforms.items():
        tag = subject["digest"].replace(":", "-")
        if tag not in tags:
            errors.append(f"{what}: no referrers index tagged {tag} among the SBOMs")
            continue
        try:
            referrers = json.loads(blob(tags.pop(tag), f"{what} referrers", sbom_layout))
            validate(referrers, "image-index-schema.json", f"{what} referrers")
            artefacts = [m for m in referrers["manifests"] if m.get("artifactType") == SPDX]
            if len(artefacts) != 1:
                errors.append(f"{what}: {len(artefacts)} SBOMs among its referrers, not one")
                continue
            artefact = json.loads(blob(artefacts[0], f"{what} SBOM", sbom_layout))
            validate(artefact, "image-manifest-schema.json", f"{what} SBOM")
            layers = artefact.get("layers", [])
            if (artefact.get("artifactType"), artefact.get("subject")) != (SPDX, subject):
                errors.append(f"{what}: the SBOM's artifactType and subject are not {SPDX} and its manifest")
            if blob(artefact["config"], f"{what} SBOM's config", sbom_layout) != b"{}":
                errors.append(f"{what}: the SBOM's config is not the empty one")
            if len(layers) != 1 or layers[0]["mediaType"] != SPDX:
                errors.append(f"{what}: the SBOM is not one layer of {SPDX}")
                continue
            json.loads(blob(layers[0], f"{what} SBOM's layer", sbom_layout))
            print(f"{what}: its SBOM, {layers[0]['annotations']['org.opencontainers.image.title']}, refers to it")
        except Missing:
            continue
    for tag in tags:
        errors.append(f"the SBOMs' {tag} is the referrers index of no platform's manifest")

for e in errors:
    print("error:", e)
sys.exit(1 if errors else 0)
