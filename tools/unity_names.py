#!/usr/bin/env python3
"""Lists the names that would meet in one batch of the build.

The build compiles the sources of a directory in batches, each batch one
translation unit (CMakeLists.txt, zv_batched). Names that a source keeps to
itself (an anonymous namespace, `static`, a namespace-scope `const`, a type or
an alias, an enumerator, a macro) then meet the other sources' and every
header's the batch includes: two definitions of one name stop the build, and
two functions of one name but different parameters silently become
overloads. This script finds every such name in a directory, so that the
sources can be batched in any grouping; it also finds a name that two
headers both define.

    python3 tools/unity_names.py DIR...     # each DIR's sources and headers, not recursing
    python3 tools/unity_names.py --tree DIR # each directory of DIR's tree apart

It prints one line per clash ("name: file, file") and exits with 1 when there
is one. The parse is light: comments, strings and preprocessor lines are
blanked, braces are followed, and only what stands at namespace scope is
looked at. It knows the shapes this code base writes, not all of C++.
"""
import os
import re
import sys

KEYWORDS = {
    "if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "static_assert",
    "operator", "new", "delete", "throw", "catch", "case", "default", "do", "else", "typeid",
}
# Names meant to be overloaded by their parameter's type: GoogleTest's printer
# of a test parameter, found by argument-dependent lookup.
OVERLOADS = {"PrintTo"}
TEST_MACROS = ("TEST", "TEST_F", "TEST_P", "TYPED_TEST", "INSTANTIATE_TEST_SUITE_P", "BENCHMARK",
               "BENCHMARK_CAPTURE", "FUZZ_TEST", "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST")


def blank(text):
    """The text with comments, string and character literals replaced by spaces
    (line breaks kept), and the macros it defines."""
    out = []
    macros = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            j = i
            while True:   # the directive with its continued lines
                k = text.find("\n", j)
                if k < 0:
                    k = n
                if k > 0 and text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            directive = text[i:k]
            m = re.match(r"#\s*define\s+(\w+)", directive)
            if m:
                macros.append(m.group(1))
            m = re.match(r"#\s*undef\s+(\w+)", directive)
            if m and m.group(1) in macros:
                macros.remove(m.group(1))
            out.append("".join(ch if ch == "\n" else " " for ch in directive))
            i = k
            continue
        line_start = False
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            k = text.find("\n", i)
            k = n if k < 0 else k
            out.append(" " * (k - i))
            i = k
        elif text.startswith("/*", i):
            k = text.find("*/", i + 2)
            k = n if k < 0 else k + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:k]))
            i = k
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            k = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "".join(ch if ch == "\n" else " " for ch in text[i + 2:k]))
            i = k
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and text[i + 1:i + 2].isdigit():
                out.append(" ")   # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out), macros


def statements(code):
    """(namespace path, in an anonymous namespace, statement text, body or None)
    of every statement at namespace scope. The body is the text between the
    braces of a braced statement (a function, a class, an enum, an
    initialiser); nothing inside it is looked at further."""
    stack = []   # per open namespace brace: its name, "" for an anonymous one
    start = 0
    parens = 0   # braces inside parentheses are arguments, not blocks
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if c == "(":
            parens += 1
        elif c == ")":
            parens = max(parens - 1, 0)
        elif parens:
            pass
        elif c == "{":
            head = code[start:i].strip()
            m = re.fullmatch(r"(?:inline\s+)?namespace(?:\s+([\w:]+))?", head)
            if m:
                stack.append(m.group(1) or "")
                start = i + 1
            elif re.fullmatch(r'extern\s+""', head):
                stack.append(None)   # a linkage block: no scope of its own
                start = i + 1
            else:
                depth = 1
                j = i + 1
                while j < n and depth:
                    depth += {"{": 1, "}": -1}.get(code[j], 0)
                    j += 1
                path = "::".join(x for x in stack if x)
                yield path, "" in stack, head, code[i + 1:j - 1]
                i = j
                start = i
                continue
        elif c == "}":
            if stack:
                stack.pop()
            start = i + 1
        elif c == ";":
            path = "::".join(x for x in stack if x)
            yield path, "" in stack, code[start:i].strip(), None
            start = i + 1
        i += 1


def later_declarators(rest):
    """The names after the first in a declaration such as `int a = 1, b = 2`."""
    depth, names, i = 0, [], 0
    while i < len(rest):
        c = rest[i]
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            m = re.match(r"\s*[*&]*\s*([A-Za-z_]\w*)", rest[i + 1:])
            if m:
                names.append(m.group(1))
        i += 1
    return names


_declared = {}


def declared_names(path):
    if path not in _declared:
        _declared[path] = _declared_names(path)
    return _declared[path]


def _declared_names(path):
    """(qualified name, internal) of every name a file declares at namespace
    scope: types, aliases, enumerators, functions, variables and macros.
    Internal names are those the file keeps to itself: in an anonymous
    namespace, static, or a namespace-scope const that is not inline or extern."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code, macros = blank(text)
    names = [(m, True, True) for m in macros]

    def add(path_, name, internal, defined=True):
        names.append((path_ + "::" + name if path_ else name, internal, defined))

    for ns, anon, st, body in statements(code):
        brace = body is not None
        st = " ".join(st.split())
        if not st or st.startswith(("using namespace", "template <>", 'extern ""')):
            continue
        if any(st.startswith(mac + "(") or st.startswith(mac + " (") for mac in TEST_MACROS):
            continue
        st = re.sub(r"^template\s*<.*?>\s*", "", st)
        m = re.match(r"(enum\s+(?:class\s+|struct\s+)?|struct\s+|class\s+|union\s+)(?:\[\[.*?\]\]\s*|alignas\s*\(\s*\w+\s*\)\s*)?(\w+)", st)
        if m and re.fullmatch(r"enum\s+(class\s+|struct\s+)?\w+\s*:\s*[\w:]+", st):
            add(ns, m.group(2), anon, False)   # an enum declared ahead of its list
            continue
        if m and brace:
            add(ns, m.group(2), anon)   # a type
            if brace and m.group(1).strip() == "enum":   # an unscoped enum's enumerators
                for e in re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", body):
                    add(ns, e, anon)
            continue
        if m and re.fullmatch(r"(struct|class|union)\s+\w+", st):
            continue   # a declaration only
        if brace and re.fullmatch(r"enum(\s*:\s*[\w:]+)?", st):   # an anonymous enum
            for e in re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", body):
                add(ns, e, anon)
            continue
        m = re.match(r"using\s+(\w+)\s*=", st) or re.match(r"typedef\s.*?\b(\w+)\s*$", st)
        if m:
            add(ns, m.group(1), anon)
            continue
        if st.startswith(("using ", "friend ", "typedef ", "static_assert")):
            continue
        is_static = re.match(r"(?:\[\[\w+\]\]\s*)?(?:inline\s+)?(?:constexpr\s+)?static\b", st) is not None
        # a function: the name before the first '(' of the declarator
        m = re.match(r"([^()=]*?)\b([A-Za-z_]\w*)\s*\(", st)
        if m and m.group(2) not in KEYWORDS and "=" not in m.group(1) and m.group(1).strip():
            head = m.group(1)
            words = head.split()
            if "operator" in head or m.group(2).startswith("operator") or (words and words[-1].endswith("::")):
                continue   # an operator, or a member defined out of its class
            if brace or not re.search(r"\b(constexpr|const)\b", head) or re.search(r"\)\s*(const|noexcept|override)?\s*$", st):
                add(ns, m.group(2), anon or is_static, brace)
                continue
        # a variable
        m = re.match(r"(.*?)\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=|\{|;|$|\()", st if brace else st + ";")
        if not m:
            continue
        head = m.group(1)
        if not head.strip() or m.group(2) in KEYWORDS or head.rstrip().endswith("::"):
            continue
        internal = anon or is_static or (re.search(r"\b(constexpr|const)\b", head) and not re.search(r"\b(extern|inline)\b", head))
        defined = not re.search(r"\bextern\b", head)
        add(ns, m.group(2), bool(internal), defined)
        for more in later_declarators(st[m.end(2):]):
            add(ns, more, bool(internal), defined)
    return names


def clashes(files, headers=()):
    """{name: [places]} of the names that meet in a batch of the files: a name
    a source keeps to itself that another source or a header also declares,
    and a name that two headers both define."""
    local = {}
    for f in files:
        if f.endswith(".h"):
            continue
        for name, internal, _ in set(declared_names(f)):
            if internal and name.split("::")[-1] not in OVERLOADS:
                local.setdefault(name, []).append(f)
    found = {name: list(where) for name, where in local.items() if len(where) > 1}
    defined_in = {}
    for h in dict.fromkeys(list(headers) + [f for f in files if f.endswith(".h")]):
        for name, _, defined in set(declared_names(h)):
            if name in local:
                found.setdefault(name, list(local[name])).append(h)
            if defined and name.split("::")[-1] not in OVERLOADS:
                defined_in.setdefault(name, []).append(h)
    for name, where in defined_in.items():
        if len(where) > 1:
            found.setdefault(name, []).extend(where)
    return found


def included_headers(files, top):
    """The project headers that the files include, directly or through others."""
    seen, todo = [], list(files)
    while todo:
        f = todo.pop()
        try:
            with open(f, encoding="utf-8", errors="replace") as src:
                text = src.read()
        except OSError:
            continue
        for inc in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.M):
            for base in (os.path.dirname(f), top):
                h = os.path.normpath(os.path.join(base, inc))
                if os.path.isfile(h):
                    if h not in seen:
                        seen.append(h)
                        todo.append(h)
                    break
    return seen


def main(argv):
    tree = "--tree" in argv
    dirs = [a for a in argv if a != "--tree"]
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    groups = []
    for d in dirs:
        if tree:
            for root, subdirs, files in os.walk(d):
                subdirs.sort()
                groups.append([os.path.join(root, f) for f in sorted(files) if f.endswith((".cpp", ".h"))])
        else:
            groups.append([os.path.join(d, f) for f in sorted(os.listdir(d)) if f.endswith((".cpp", ".h"))])
    found = 0
    for files in groups:
        files = [os.path.abspath(f) for f in files]
        if not any(f.endswith(".cpp") for f in files):
            continue
        headers = included_headers([f for f in files if f.endswith(".cpp")], top)
        for name, where in sorted(clashes(files, headers).items()):
            rel = sorted(set(os.path.relpath(w, top) for w in where))
            print(f"{name}: {', '.join(rel)}")
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
