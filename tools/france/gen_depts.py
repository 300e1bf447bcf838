"""Writes the French department, town and split-department tables from official data.

Source: the French administrative boundaries published by the French government's open
data team on npm as @etalab/decoupage-administratif (version pinned below, 2026 edition).
The package is installed with npm into a scratch folder that is removed afterwards; only
its JSON files are read (no JavaScript of it runs, install scripts are off, and the
tarball's integrity is checked against the value pinned here).

Run from the repository root (needs python3 and npm):

    python3 tools/france/gen_depts.py

It rewrites data/france/departments.tsv, data/france/towns.tsv and data/france/splits.tsv;
the same package version always gives byte-identical files. data/france/regions.tsv is
hand-written and read here for the region numbering. The build never runs this script: it
compiles the committed files.

Rules:
- Departments: the 96 metropolitan ones and the five overseas ones (971 to 976), ordered
  by their codes as text ("2A" and "2B" fall between "29" and "30").
- A department's population is the sum over all its communes.
- Towns of a department: its 160 largest communes (ties by name), or all of them when it
  has fewer; at least 17. The generated amateur clubs are named after these towns, so a
  long list gives nearly every one of them a real town's name. In Nord and
  Pas-de-Calais, a commune of the arrondissements split off to Escaut or Côte d'Opale
  that the split list does not hold is left out (it would be placed in the wrong
  district).
  Paris is one commune; its twenty municipal arrondissements serve as its towns, named
  "Paris 1er" to "Paris 20e".
- Split departments, whose communes two football districts share: the towns of the
  district named for each, as one row per town in list order:
  - Nord: Escaut takes the arrondissements of Avesnes-sur-Helpe, Cambrai, Douai and
    Valenciennes (the 84 largest communes, largest first); Flandres the rest.
  - Pas-de-Calais: Côte d'Opale takes the arrondissements of Boulogne-sur-Mer, Calais,
    Montreuil and Saint-Omer (the 48 largest communes); Artois the rest.
  - Bouches-du-Rhône: Grand Vaucluse takes the 27 communes of the Petite Crau, the
    northern Alpilles and the lower Durance valley listed below (largest first);
    Provence the rest.
  - Ain: Haute-Savoie Pays de Gex takes the Pays de Gex (its arrondissement without the
    three communes of the upper Valserine), Gex and Ferney-Voltaire first; Ain the rest.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

PACKAGE = "@etalab/decoupage-administratif"
VERSION = "6.0.0"
INTEGRITY = ("sha512-XavYsFlbcM/prKr8hNHPKER94IHw/dsxNM4nxjWMYk6PLFACpEedvn/7wK8Baozm0dCYhWWcf"
             "+7bcWpA5pmCaQ==")

OVERSEAS = ["971", "972", "973", "974", "976"]
MIN_TOWNS = 17
MAX_TOWNS = 160

# (department, district, arrondissements, count) for the splits taken by arrondissement.
SPLIT_BY_ARRONDISSEMENT = [
    ("59", "Escaut", ["591", "592", "593", "596"], 84),
    ("62", "Côte d'Opale", ["623", "624", "625", "626"], 48),
]

GRAND_VAUCLUSE_TOWNS = [
    "Châteaurenard", "Tarascon", "Saint-Rémy-de-Provence", "Eyguières", "Sénas", "Mallemort",
    "Noves", "Graveson", "Cabannes", "Eyragues", "Barbentane", "Rognonas",
    "La Roque-d'Anthéron", "Plan-d'Orgon", "Saint-Andiol", "Alleins", "Maillane", "Orgon",
    "Charleval", "Mollégès", "Saint-Étienne-du-Grès", "Lamanon", "Eygalières", "Boulbon",
    "Verquières", "Mas-Blanc-des-Alpilles", "Saint-Pierre-de-Mézoargues",
]
GEX_FIRST = ["Gex", "Ferney-Voltaire"]
GEX_LEFT_OUT = ["Chézery-Forens", "Lélex", "Mijoux"]


def fail(message):
    sys.exit(f"gen_depts: {message}")


def fetch_data(scratch):
    """Installs the pinned package into scratch and returns its data folder."""
    if shutil.which("npm") is None:
        fail("npm not found")
    cmd = ["npm", "install", "--prefix", scratch, "--no-save", "--no-audit", "--no-fund",
           "--ignore-scripts", "--loglevel=error", f"{PACKAGE}@{VERSION}"]
    subprocess.run(cmd, check=True)
    with open(os.path.join(scratch, "node_modules", ".package-lock.json"), encoding="utf-8") as f:
        lock = json.load(f)
    entry = lock["packages"].get(f"node_modules/{PACKAGE}", {})
    if entry.get("version") != VERSION or entry.get("integrity") != INTEGRITY:
        fail(f"{PACKAGE}: got version {entry.get('version')} integrity {entry.get('integrity')}")
    return os.path.join(scratch, "node_modules", *PACKAGE.split("/"), "data")


def load(data_dir, name):
    with open(os.path.join(data_dir, name), encoding="utf-8") as f:
        return json.load(f)


def read_region_codes(path):
    codes = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            codes.append(line.split("\t")[0])
    if codes[0] != "code" or len(codes) != 19:
        fail(f"{path}: expected a header and 18 regions")
    return codes[1:]


def check_name(name):
    for bad in "\t;|":
        if bad in name:
            fail(f"town name {name!r} holds a separator")
    return name


def by_size(communes):
    return sorted(communes, key=lambda c: (-c["population"], c["nom"], c["code"]))


def paris_town(name):
    """"Paris 15e Arrondissement" -> "Paris 15e"."""
    suffix = " Arrondissement"
    if not name.endswith(suffix):
        fail(f"unexpected Paris arrondissement {name!r}")
    return name[: -len(suffix)]


def build(data_dir, region_codes):
    departements = {d["code"]: d for d in load(data_dir, "departements.json")}
    communes = load(data_dir, "communes.json")
    current = [c for c in communes if c["type"] == "commune-actuelle"]
    paris_arr = [c for c in communes if c["type"] == "arrondissement-municipal"
                 and c["departement"] == "75"]

    codes = sorted(code for code, d in departements.items() if d["zone"] == "metro")
    codes += OVERSEAS
    if len(codes) != 101:
        fail(f"{len(codes)} departments, expected 101")

    by_dept = {code: [] for code in codes}
    for c in current:
        if c["departement"] in by_dept:
            if "population" not in c:
                fail(f"commune {c['code']} has no population")
            by_dept[c["departement"]].append(c)

    # A split department's towns must land in the right district: a commune of the
    # arrondissements a district takes, but beyond the towns listed for it, would be
    # placed in the other district, so it is left out of the department's towns.
    left_out = {}
    for dept, _, arrondissements, count in SPLIT_BY_ARRONDISSEMENT:
        pool = by_size([c for c in by_dept[dept] if c.get("arrondissement") in arrondissements])
        left_out[dept] = {c["code"] for c in pool[count:]}

    depts, towns = [], []
    for code in codes:
        d = departements[code]
        if d["region"] not in region_codes:
            fail(f"department {code}: unknown region {d['region']}")
        population = sum(c["population"] for c in by_dept[code])
        if code == "75":
            listed = [(paris_town(c["nom"]), c["population"]) for c in by_size(paris_arr)]
        else:
            listed = [(c["nom"], c["population"]) for c in by_size(by_dept[code])
                      if c["code"] not in left_out.get(code, ())]
        listed = listed[:MAX_TOWNS]
        if len(listed) < MIN_TOWNS:
            fail(f"department {code}: only {len(listed)} towns")
        depts.append((code, d["nom"], region_codes.index(d["region"]), population))
        towns += [(code, check_name(name), pop) for name, pop in listed]

    splits = []
    for dept, district, arrondissements, count in SPLIT_BY_ARRONDISSEMENT:
        pool = [c for c in by_dept[dept] if c.get("arrondissement") in arrondissements]
        splits += [(dept, district, c["nom"]) for c in by_size(pool)[:count]]

    names_13 = {c["nom"] for c in by_dept["13"]}
    for name in GRAND_VAUCLUSE_TOWNS:
        if name not in names_13:
            fail(f"Bouches-du-Rhône has no commune {name!r}")
    vaucluse = [c for c in by_dept["13"] if c["nom"] in GRAND_VAUCLUSE_TOWNS]
    splits += [("13", "Grand Vaucluse", c["nom"]) for c in by_size(vaucluse)]

    gex = [c["nom"] for c in by_size(by_dept["01"]) if c.get("arrondissement") == "013"]
    for name in GEX_FIRST + GEX_LEFT_OUT:
        if name not in gex:
            fail(f"arrondissement of Gex has no commune {name!r}")
    gex = GEX_FIRST + [n for n in gex if n not in GEX_FIRST and n not in GEX_LEFT_OUT]
    splits += [("01", "Haute-Savoie Pays de Gex", name) for name in gex]
    for _, _, name in splits:
        check_name(name)
    return depts, towns, splits


HEADER = f"""# Generated by tools/france/gen_depts.py from {PACKAGE} {VERSION}
# (French administrative data, 2026 edition). Do not edit: rerun the script.
"""


def write(path, comment, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEADER)
        f.write(comment)
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(str(v) for v in row) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(root, "data", "france")
    region_codes = read_region_codes(os.path.join(out_dir, "regions.tsv"))
    scratch = tempfile.mkdtemp(prefix="zv-geo-")
    try:
        depts, towns, splits = build(fetch_data(scratch), region_codes)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    total = sum(d[3] for d in depts)
    write(os.path.join(out_dir, "departments.tsv"),
          "# The 101 French departments in the order of their codes as text; row index =\n"
          "# department index. region = row of regions.tsv. population = the sum over the\n"
          f"# department's communes in the source data; the 101 rows add up to {total:,},\n"
          "# which differs slightly from other published totals.\n",
          ["code", "name", "region", "population"], depts)
    write(os.path.join(out_dir, "towns.tsv"),
          f"# Towns of each department with their populations, largest first: its {MAX_TOWNS}\n"
          "# largest communes, or all of them when it has fewer. Paris lists its twenty\n"
          "# municipal arrondissements. dept = code of a row of departments.tsv.\n",
          ["dept", "town", "population"], towns)
    write(os.path.join(out_dir, "splits.tsv"),
          "# Departments shared by two football districts: the towns of the district named\n"
          "# here, in list order; every other town of the department belongs to its other\n"
          "# district. The department rows come in the order 59, 62, 13, 01.\n",
          ["dept", "district", "town"], splits)


if __name__ == "__main__":
    main()
