# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

"""The game's translations, kept in step with its sources.

    translations.py update   refreshes every translations/orbalon_<language>.ts from the sources
                             (lupdate): new texts come in unfinished, texts no longer in the
                             sources go. ./dev translations runs it.
    translations.py check    fails unless every language's file is there and complete (every
                             text translated and finished, none obsolete or vanished, the
                             placeholders kept), lupdate would change none of them, no text a
                             player sees is set without going through the translation system,
                             and no text joins a count to a word it does not hold itself.
                             ./dev test runs it (CTest: translationsAreCompleteAndCurrent).
    translations.py self-test
                             shows that the check of glued texts fails on "%1 %2", on a count
                             glued into a counted text, and on a number glued to a translated
                             word, and passes their whole sentences, with small trees of its own.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDER = ROOT / "translations"
# The languages Qt itself speaks on Debian (qt6-translations-l10n): the game speaks them all.
LANGUAGES = (
    "ar bg ca cs da de es fa fi fr gd he hr hu it ja ko lv nl nn pl pt_BR ru sk tr uk "
    "zh_CN zh_TW"
).split()
# Where the game's texts are; the rules say theirs through Say (platform/words.h) and mark fixed
# error messages with ORB_TRANSLATE_NOOP, which lupdate reads as Qt's own calls.
SOURCES = ["app", "board", "game", "results", "voice", "platform", "display"]
LUPDATE = os.environ.get("ORB_LUPDATE", "/usr/lib/qt6/bin/lupdate")
LUPDATE_OPTIONS = [
    "-silent",
    "-locations",
    "none",
    "-no-obsolete",
    "-extensions",
    "cpp,h",
    "-tr-function-alias",
    "translate+=Say,translate+=PlayersWords,QT_TRANSLATE_NOOP+=ORB_TRANSLATE_NOOP",
]

# Calls that put a text where a player sees or hears it.
SHOWN_BY = (
    "setText|SetCaption|setAccessibleName|setAccessibleDescription|setWindowTitle|setToolTip|"
    "setStatusTip|setWhatsThis|setLabelText|setPlaceholderText|addItem|addItems|ShowMessage|"
    "ShowError|ConfirmYesNo|InputQuery|WaitFor|Rename|SetNamePattern|MakeLabel|TAction|"
    "ShowDisplayMessage|Tell"
)
# Texts those calls take that are not words for a person, each with its reason.
NOT_WORDS = {
    # The designer's names of the four hidden diagnostic labels and their first captions.
    "Label1": "hidden diagnostic label",
    "Label2": "hidden diagnostic label",
    "Label3": "hidden diagnostic label",
    "Label4": "hidden diagnostic label",
    "Label6": "a control's name",
    "Label7": "a control's name",
    "LabelRes": "a control's name",
    "LabelMax": "a control's name",
    "LabelKoef": "a control's name",
    "LabelAvarage": "a control's name",
    # The bonus label's design-time caption: the first status update replaces it before the
    # window shows.
    "Avarage": "replaced before the window shows",
    # Panels and the hidden template button keep their designer's captions, which never show.
    "PanelBestEver": "never drawn",
    "PanelTrackBar": "never drawn",
    "FieldButton": "never drawn",
    # The diagnostic the bonus label's click puts in the title bar: the window's sizes.
    " x ": "diagnostic",
    " Client ": "diagnostic",
    " ButWidth ": "diagnostic",
    "ButtonWithIndex %1 => X %2 Y %3 = nil": "diagnostic of a missing button",
}
TRANSLATED_BY = re.compile(
    r"\b(?:QCoreApplication::translate|translate|tr|PlayersWords|Say|QT_TRANSLATE_NOOP|"
    r"ORB_TRANSLATE_NOOP)\s*\("
)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def ts_files():
    return [FOLDER / f"orbalon_{language}.ts" for language in LANGUAGES]


# English is the sources' own language: its file holds only the forms of the counted texts
# ("%n ball(s)": "1 ball", "5 balls"), which every language falls back to.
ENGLISH = FOLDER / "orbalon_en.ts"


def lupdate(files):
    command = [LUPDATE, *LUPDATE_OPTIONS, *SOURCES, "-ts", *map(str, files)]
    subprocess.run(command, cwd=ROOT, check=True)


def lupdate_english(file):
    command = [LUPDATE, *LUPDATE_OPTIONS, "-pluralonly", "-target-language", "en", *SOURCES]
    subprocess.run([*command, "-ts", str(file)], cwd=ROOT, check=True)


def update():
    for ts in ts_files():
        if not ts.exists():
            language = ts.stem.split("_", 1)[1]
            subprocess.run(
                [LUPDATE, *LUPDATE_OPTIONS, "-target-language", language, *SOURCES, "-ts", ts],
                cwd=ROOT,
                check=True,
            )
    lupdate(ts_files())
    lupdate_english(ENGLISH)


def closing(text, opening):
    """The index of the parenthesis closing the one at `opening`, strings skipped."""
    depth = 0
    i = opening
    while i < len(text):
        c = text[i]
        if c == '"':
            i = LITERAL.match(text, i).end()
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return len(text)


def without_translations(arguments):
    """The arguments with every call of the translation system cut out."""
    while match := TRANSLATED_BY.search(arguments):
        end = closing(arguments, match.end() - 1)
        arguments = arguments[: match.start()] + arguments[end + 1 :]
    return arguments


def untranslated_texts():
    """Texts with letters handed to a call that shows them, not through the translation system."""
    found = []
    shown = re.compile(rf"\b(?:{SHOWN_BY})\s*\(")
    for folder in SOURCES:
        for path in sorted((ROOT / folder).rglob("*.cpp")) + sorted((ROOT / folder).rglob("*.h")):
            source = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
            for match in shown.finditer(source):
                end = closing(source, match.end() - 1)
                arguments = without_translations(source[match.end() : end])
                for literal in LITERAL.finditer(arguments):
                    text = literal.group(1)
                    if re.search(r"[A-Za-z]", text) and text not in NOT_WORDS:
                        line = source.count("\n", 0, match.start()) + 1
                        found.append(f'{path.relative_to(ROOT)}:{line}: "{text}"')
    return found


# Two placeholders with nothing but a space between ("%1 %2", "line of %n %1 balls"): a count
# glued to a word that was translated on its own, or pieces of a sentence glued together. A
# translator cannot make the word agree with the count, nor reorder what he cannot see.
GLUED_PLACEHOLDERS = re.compile(r"%L?(?:[1-9]|n)\s*%L?(?:[1-9]|n)")
# A number made text in the code.
NUMBER_TEXT = re.compile(r"\b(?:QString::number|std::to_string|toString)\s*\(")


def glued_texts(ts):
    """Texts for translators that glue a count or a word to another placeholder."""
    found = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            if GLUED_PLACEHOLDERS.search(source):
                found.append(f'{context.findtext("name")}: "{source}"')
    return found


def cut_calls(text, pattern, mark):
    """The text with every call matched by `pattern` (its arguments with it) replaced by mark."""
    while match := pattern.search(text):
        end = closing(text, match.end() - 1)
        text = text[: match.start()] + mark + text[end + 1 :]
    return text


def glued_counts_in_code(root=ROOT):
    """A number made text and a translated word joined by + (with at most punctuation or spaces
    between): the word cannot agree with the number, nor go where the language wants it."""
    found = []
    word, number, gap = "\u27e6T\u27e7", "\u27e6N\u27e7", "\u27e6S\u27e7"
    glued = re.compile(
        rf"{number}(?:\s*\+\s*{gap})*\s*\+\s*{word}|{word}(?:\s*\+\s*{gap})*\s*\+\s*{number}"
    )
    for folder in SOURCES:
        for path in sorted((root / folder).rglob("*.cpp")) + sorted((root / folder).rglob("*.h")):
            source = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
            at = 0
            for statement in source.split(";"):
                start, at = at, at + len(statement) + 1
                if not TRANSLATED_BY.search(statement) or not NUMBER_TEXT.search(statement):
                    continue
                marked = cut_calls(statement, TRANSLATED_BY, word)
                marked = cut_calls(marked, NUMBER_TEXT, number)
                # Literals without letters (a space, a comma) are no words of their own.
                marked = LITERAL.sub(
                    lambda m: gap if not re.search(r"[^\W\d_]", m.group(1)) else m.group(0),
                    marked,
                )
                marked = re.sub(r"'(?:[^'\\\n]|\\.)'", gap, marked)
                marked = re.sub(
                    rf"\b(?:QStringLiteral|QLatin1String|QLatin1Char|QChar)\s*\(\s*{gap}\s*\)",
                    gap,
                    marked,
                )
                if glued.search(marked):
                    line = source.count("\n", 0, start + len(statement) - len(statement.lstrip()))
                    found.append(
                        f"{path.relative_to(root)}:{line + 1}: {' '.join(statement.split())}"
                    )
    return found


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text or "")))


def says_the_count_in_words(form, source):
    """A plural form may say its number in words ("one point") and leave out the one placeholder
    that shows it; every other placeholder stays."""
    kept, wanted = set(placeholders(form)), set(placeholders(source))
    return kept < wanted and len(wanted - kept) == 1


def incomplete_entries(ts):
    """What a translator still has to do in one .ts file."""
    problems = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f'{name}: "{source}"'
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append(f"{where} is {kind}")
                continue
            forms = (
                [form.text for form in translation.iter("numerusform")]
                if message.get("numerus") == "yes"
                else [translation.text]
            )
            plural = len(forms) > 1
            for form in forms:
                if not form or not form.strip():
                    problems.append(f"{where} has an empty translation")
                elif placeholders(form) != placeholders(source) and not (
                    plural and says_the_count_in_words(form, source)
                ):
                    problems.append(f'{where}: the translation "{form}" changes the placeholders')
    return problems


def untranslated_packaging():
    """Languages the desktop entry and the AppStream metadata do not speak yet."""
    problems = []
    entry = (ROOT / "packaging" / "io.github.orbalon.Orbalon.desktop").read_text(encoding="utf-8")
    metainfo = ElementTree.parse(ROOT / "packaging" / "io.github.orbalon.Orbalon.metainfo.xml")
    component = metainfo.getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    english = [p for p in component.find("description").findall("p") if p.get(lang) is None]
    for language in LANGUAGES:
        for key in ("GenericName", "Comment", "Keywords"):
            if not re.search(rf"^{key}\[{language}\]=\S", entry, re.M):
                problems.append(f"desktop entry: {key}[{language}]")
        if not [s for s in component.findall("summary") if s.get(lang) == language]:
            problems.append(f"metainfo: summary in {language}")
        translated = [
            p for p in component.find("description").findall("p") if p.get(lang) == language
        ]
        if len(translated) != len(english):
            problems.append(
                f"metainfo: {len(translated)} of {len(english)} paragraphs in {language}"
            )
    return problems


def check():
    failures = []
    missing = [ts.name for ts in ts_files() if not ts.exists()]
    if missing:
        failures.append("Missing (./dev translations makes them): " + ", ".join(missing))
    if not ENGLISH.exists():
        failures.append(f"Missing (./dev translations makes it): {ENGLISH.name}")
    present = [ts for ts in ts_files() if ts.exists()]
    english = [ENGLISH] if ENGLISH.exists() else []
    with tempfile.TemporaryDirectory() as scratch:
        copies = [Path(scratch) / ts.name for ts in present + english]
        for ts, copy in zip(present + english, copies):
            shutil.copyfile(ts, copy)
        lupdate(copies[: len(present)])
        for copy in copies[len(present) :]:
            lupdate_english(copy)
        present += english
        stale = [
            ts.name for ts, copy in zip(present, copies) if ts.read_bytes() != copy.read_bytes()
        ]
        glued = glued_texts(copies[0]) if copies else []
    glued += glued_counts_in_code()
    if glued:
        failures.append(
            "Texts that join a count or a word to another placeholder, or a number to a word "
            "translated on its own; give the translators the whole phrase (a text for each "
            "colour, with the count as %n):\n    " + "\n    ".join(glued)
        )
    if stale:
        failures.append(
            "The sources' texts changed since these were refreshed (run ./dev translations, then "
            "translate what is new): " + ", ".join(stale)
        )
    for ts in present:
        problems = incomplete_entries(ts)
        if problems:
            shown = "\n    ".join(problems[:8])
            more = f"\n    ... and {len(problems) - 8} more" if len(problems) > 8 else ""
            failures.append(f"{ts.name}: {len(problems)} to do\n    {shown}{more}")
    packaging = untranslated_packaging()
    if packaging:
        failures.append(
            f"Packaging texts to translate ({len(packaging)}):\n    "
            + "\n    ".join(packaging[:8])
            + (f"\n    ... and {len(packaging) - 8} more" if len(packaging) > 8 else "")
        )
    untranslated = untranslated_texts()
    if untranslated:
        failures.append(
            "Texts a player sees that do not go through the translation system:\n    "
            + "\n    ".join(untranslated)
        )
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


def self_test():
    """The glued texts' check on small trees of its own: each glued case is found, each whole
    sentence passes."""
    glued_sources = {
        "a count glued to a colour": '"%1 %2").arg(count).arg(colour)',
        "a colour glued into a counted text": '"line of %n %1 balls cleared", nullptr, n)',
        "placeholders glued without a space": '"%1%2").arg(a, b)',
    }
    whole_sources = {
        "a counted text for each colour": '"%n red", nullptr, n)',
        "a list of two counted texts": '"%1, %2").arg(balls, cells)',
        "a colour named in a sentence": '"%1 to %2").arg(colour, place)',
    }
    glued_code = {
        "a number before a translated word": "QString::number(n) + QLatin1Char(' ') + tr(\"red\")",
        "a translated word before a number": 'tr("red") + QStringLiteral(" ") + QString::number(n)',
        "a std::string count before a word": 'std::to_string(n) + Say("Board", "empty")',
    }
    whole_code = {
        "a count filled into a sentence": 'Fill(Say("Board", "row %1"), {std::to_string(n)})',
        "a number beside a diagnostic": 'QString::number(n) + QStringLiteral(" x ")',
    }
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        for name, call in {**glued_sources, **whole_sources}.items():
            (root / "voice").mkdir(exist_ok=True)
            source = root / "voice" / "words.cpp"
            source.write_text(
                f'void f() {{\n    const QString t = QCoreApplication::translate("Game", {call};\n}}\n'
            )
            ts = root / "words.ts"
            ts.write_text(
                '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1"/>\n'
            )
            subprocess.run(
                [LUPDATE, *LUPDATE_OPTIONS, "voice", "-ts", str(ts)], cwd=root, check=True
            )
            found = bool(glued_texts(ts))
            if found != (name in glued_sources):
                failures.append(f"{name}: {'found' if found else 'not found'} as glued")
        for name, code in {**glued_code, **whole_code}.items():
            (root / "voice" / "words.cpp").write_text(
                f"void f() {{\n    const QString t = {code};\n}}\n"
            )
            found = bool(glued_counts_in_code(root))
            if found != (name in glued_code):
                failures.append(f"{name}: {'found' if found else 'not found'} as glued")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    action = sys.argv[1] if len(sys.argv) > 1 else ""
    if action == "update":
        update()
    elif action == "check":
        sys.exit(check())
    elif action == "self-test":
        sys.exit(self_test())
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
