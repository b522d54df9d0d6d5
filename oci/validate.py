"""Checks an OCI image layout of exit13.

    python3 validate.py LAYOUT SCHEMAS

Every document (oci-layout, index.json, each index, manifest and config)
must validate against the image-spec's JSON schemas in SCHEMAS; every
descriptor's digest and size must match its blob; each platform's config
must name the index's architecture and run /usr/bin/exit13; each layer must
hold /usr/bin/exit13 alone, root's, mode 0755, in root's folders of mode
0755. Prints a line a platform, and what is wrong on failure.
"""

import gzip
import hashlib
import io
import json
import pathlib
import sys
import tarfile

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

layout, schemas = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
errors = []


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


def blob(descriptor, what):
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
        print(f"{name} {what}: {len(layer)} bytes of layer")

for e in errors:
    print("error:", e)
sys.exit(1 if errors else 0)
