// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// How the rules, which know no Qt, say something to the player in his language. A rule asks a
// TSay for each sentence by its English text, which is also the key of its translation; a room
// passes the player's language (PlayersWords below), the rules' own tests pass English. No
// language is taken by default, so a routine that forgets the player's words does not compile. The
// sentences stay whole, with numbered arguments (%1, %2) filled
// in afterwards by Fill, and a count (%n) that picks the plural form, so a translation may put
// the words in any order and in any form its language needs.
//
// lupdate reads every Say(context, text, disambiguation, count) as Qt's translate() (the
// alias is given in translations/translations.py), so the texts are listed for translators
// like any other.

#include <cstdint>
#include <initializer_list>
#include <string>

// Marks a fixed text for translators where it is made without Qt (an error's message); the
// default error report says it in the player's language (TApplication::HandleException).
#define ORB_TRANSLATE_NOOP(Context, Text) Text

// The designed English: the text itself, with %n replaced by the count when it is not negative.
inline std::string English(const char *, const char *Text, const char *, int32_t Count) {
    std::string text = Text;
    if (Count < 0)
        return text;
    const std::string count = std::to_string(Count);
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
        text.replace(at, 2, count), at += count.size();
    return text;
}

// A language to say the rules' texts in. A count of -1 (no plural form) is left out where
// there is none, as lupdate reads a count as a text with plural forms.
class TSay {
public:
    using TWords = std::string (*)(const char *Context, const char *Text,
                                   const char *Disambiguation, int32_t Count);
    TSay(TWords words) // NOLINT: a language is given as its function
        : words_(words) {}
    std::string operator()(const char *Context, const char *Text,
                           const char *Disambiguation = nullptr, int32_t Count = -1) const {
        return words_(Context, Text, Disambiguation, Count);
    }

private:
    TWords words_;
};

// Replaces %1 .. %9 by the arguments in one pass: an argument's own text is never looked into.
inline std::string Fill(const std::string &text, std::initializer_list<std::string> args) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t number
            = i + 1 < text.size() && text[i] == '%' ? size_t(text[i + 1] - '1') : args.size();
        if (number < args.size()) {
            out += *(args.begin() + number);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Qt's translation into the player's language (QCoreApplication::translate), for the rooms.
// Defined in the platform library; the rules never call it.
std::string PlayersWords(const char *Context, const char *Text,
                         const char *Disambiguation = nullptr, int32_t Count = -1);
