<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>App</name>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>new game, %n ball on the board</numerusform>
            <numerusform>new game, %n balls on the board</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1 points</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1 points: %2</numerusform>
            <numerusform>%1 points: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>line of %n balls cleared</numerusform>
            <numerusform>line of %n balls cleared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n orange</numerusform>
            <numerusform>%n orange</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n olive</numerusform>
            <numerusform>%n olive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n red</numerusform>
            <numerusform>%n red</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n wine-red</numerusform>
            <numerusform>%n wine-red</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n violet</numerusform>
            <numerusform>%n violet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>line of %n orange ball cleared</numerusform>
            <numerusform>line of %n orange balls cleared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>line of %n olive ball cleared</numerusform>
            <numerusform>line of %n olive balls cleared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>line of %n red ball cleared</numerusform>
            <numerusform>line of %n red balls cleared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>line of %n wine-red ball cleared</numerusform>
            <numerusform>line of %n wine-red balls cleared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>line of %n violet ball cleared</numerusform>
            <numerusform>line of %n violet balls cleared</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>%1 cleared, %n point</numerusform>
            <numerusform>%1 cleared, %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>%n empty</numerusform>
            <numerusform>%n empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>%n free cell</numerusform>
            <numerusform>%n free cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>%n new ball: %1</numerusform>
            <numerusform>%n new balls: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>%n ball</numerusform>
            <numerusform>%n balls</numerusform>
        </translation>
    </message>
</context>
</TS>
