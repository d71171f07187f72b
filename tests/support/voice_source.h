// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A game for the voice to speak for without a window: the status facts are what the test sets,
// and nothing has to catch up before an announcement.

#include "voice/voice.h"

class FixedVoiceSource final : public TVoiceSource {
public:
    TStatusFacts facts;
    TStatusFacts StatusFacts() override { return facts; }
    void BeforeAnnouncement() override {}
};
