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
        <source>line of %n %1 balls cleared</source>
        <extracomment>%n balls of the colour %1 vanished from the board.</extracomment>
        <translation>
            <numerusform>line of %n %1 balls cleared</numerusform>
            <numerusform>line of %n %1 balls cleared</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;) and the points the move brought.</extracomment>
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
