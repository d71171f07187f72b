<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>App</name>
    <message>
        <source>new game</source>
        <extracomment>The last move, for a screen reader, before the first move of a game.</extracomment>
        <translation>geama ùr</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>The score label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Sgòr %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>The best score&apos;s label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Àrd-sgòr %1</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <extracomment>The multiplier&apos;s label, for a screen reader; %1 is what it shows (&quot;x 2&quot;).</extracomment>
        <translation>Iomadaichear %1</translation>
    </message>
    <message>
        <source>Best Ever</source>
        <extracomment>The heading of the table of best results.</extracomment>
        <translation>Sgòran àrda</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Crìoch</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The button on the game-over panel.</extracomment>
        <translation>Geama ùr</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Mu dhèidhinn</translation>
    </message>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>geama ùr, %n bhall air a’ bhòrd</numerusform>
            <numerusform>geama ùr, %n bhall air a’ bhòrd</numerusform>
            <numerusform>geama ùr, %n buill air a’ bhòrd</numerusform>
            <numerusform>geama ùr, %n ball air a’ bhòrd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Cha ghabh “%1” leughadh: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Cha ghabh “%1” sàbhaladh: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>’s e ceangal gu “%1” a th’ ann agus chan eil sin ann</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link made by another user, which is not followed</source>
        <translation>’s e ceangal le cleachdaiche eile a th’ ann an “%1” agus cha tèid a leantainn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>chan e pasgan a th’ ann an “%1”</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>chan e faidhle àbhaisteach a th’ ann</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>tha am faidhle ro mhòr</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder, not a lock</source>
        <translation>tha am faidhle glasaidh aige “%1” na phasgan, chan e glas</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link to &quot;%2&quot;, not a lock</source>
        <translation>tha am faidhle glasaidh aige “%1” na cheangal samhlachail gu “%2”, chan e glas</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a FIFO, not a lock</source>
        <translation>tha am faidhle glasaidh aige “%1” na FIFO, chan e glas</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a file, not a lock</source>
        <translation>chan e faidhle no glas a th’ anns an fhaidhle glasaidh aige “%1”</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is too large to be a lock</source>
        <translation>tha am faidhle glasaidh aige “%1” ro mhòr airson a bhith na ghlas</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>cha ghabh am faidhle glasaidh aige “%1” fosgladh: %2</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>cha ghabh am faidhle glasaidh aige “%1” glasadh: %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Resume</source>
        <comment>a button</comment>
        <extracomment>The pause button, for a screen reader: what a press does.</extracomment>
        <translation>Lean air</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>a button</comment>
        <translation>Cuir na stad</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.</extracomment>
        <translation>%1, ceum %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1 phuing</numerusform>
            <numerusform>%1 phuing</numerusform>
            <numerusform>%1 puingean</numerusform>
            <numerusform>%1 puing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1 phuing: %2</numerusform>
            <numerusform>%1 phuing: %2</numerusform>
            <numerusform>%1 puingean: %2</numerusform>
            <numerusform>%1 puing: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no results yet</source>
        <translation>chan eil toradh ann fhathast</translation>
    </message>
    <message>
        <source>Greska polje %1 ima broj %2</source>
        <extracomment>&quot;Error: cell %1 holds the number %2&quot; (a cell&apos;s button names another cell); the designed text is Serbian.</extracomment>
        <translation>Mearachd: tha an àireamh %2 aig ceàrnag %1</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour of a ball</comment>
        <translation>orains</translation>
    </message>
    <message>
        <source>olive</source>
        <comment>colour of a ball</comment>
        <translation>uaine-odhar</translation>
    </message>
    <message>
        <source>red</source>
        <comment>colour of a ball</comment>
        <translation>dearg</translation>
    </message>
    <message>
        <source>wine-red</source>
        <comment>colour of a ball</comment>
        <translation>fìon-dhearg</translation>
    </message>
    <message>
        <source>violet</source>
        <comment>colour of a ball</comment>
        <translation>purpaidh</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, 1 to 10 from the top left.</extracomment>
        <translation>sreath %1, colbh %2</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>ball orains</translation>
    </message>
    <message>
        <source>olive ball</source>
        <translation>ball uaine-odhar</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ball dearg</translation>
    </message>
    <message>
        <source>wine-red ball</source>
        <translation>ball fìon-dhearg</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>ball purpaidh</translation>
    </message>
    <message>
        <source>ball %1</source>
        <extracomment>A ball of no known colour; %1 is its number.</extracomment>
        <translation>ball %1</translation>
    </message>
    <message>
        <source>%1: empty, selected</source>
        <extracomment>What a screen reader says of a free cell; %1 is the cell&apos;s place.</extracomment>
        <translation>%1: falamh, air a taghadh</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: falamh</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell and its ball</comment>
        <extracomment>What a screen reader says of a cell; %1 is the cell&apos;s place, %2 the ball on it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>next ball %1: %2</source>
        <extracomment>A ball of the preview row; %1 is its number, %2 its colour or &quot;none&quot;.</extracomment>
        <translation>an ath bhall %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no ball in a preview slot</comment>
        <translation>chan eil gin</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.</extracomment>
        <translation>%1 o %2 gu %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>moved from a free cell</comment>
        <translation>dad</translation>
    </message>
    <message>
        <source>%1 dropped at %2</source>
        <extracomment>A new ball, for a screen reader; %1 is the ball, %2 the cell.</extracomment>
        <translation>thuit %1 air %2</translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>loidhne de %n bhall air a glanadh</numerusform>
            <numerusform>loidhne de %n bhall air a glanadh</numerusform>
            <numerusform>loidhne de %n buill air a glanadh</numerusform>
            <numerusform>loidhne de %n ball air a glanadh</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, walled off</source>
        <extracomment>A free cell that the selected ball cannot reach: &quot;row 4, column 5: empty, walled off&quot;.</extracomment>
        <translation>%1, do-ruigsinn</translation>
    </message>
    <message>
        <source>%1 row %2 column %3</source>
        <extracomment>One ball of a drop: its colour and its cell (&quot;red row 2 column 5&quot;).</extracomment>
        <translation>%1 sreath %2 colbh %3</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A ball selected; %1 is the ball (&quot;red ball&quot;): &quot;selected&quot; agrees with the ball.</extracomment>
        <translation>%1 air a thaghadh</translation>
    </message>
    <message>
        <source>empty cell selected</source>
        <translation>ceàrnag fhalamh air a taghadh</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>The selection taken back.</extracomment>
        <translation>gun taghadh</translation>
    </message>
    <message>
        <source>%1: %2, selected</source>
        <comment>the ball selected</comment>
        <extracomment>What a screen reader says of the selected cell; %1 is the cell&apos;s place, %2 the ball on it (&quot;red ball&quot;). &quot;selected&quot; agrees with the ball (%2), not with the cell.</extracomment>
        <translation>%1: %2, air a thaghadh</translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bhall orains</numerusform>
            <numerusform>%n bhall orains</numerusform>
            <numerusform>%n buill orains</numerusform>
            <numerusform>%n ball orains</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bhall uaine-odhar</numerusform>
            <numerusform>%n bhall uaine-odhar</numerusform>
            <numerusform>%n buill uaine-odhar</numerusform>
            <numerusform>%n ball uaine-odhar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bhall dearg</numerusform>
            <numerusform>%n bhall dhearg</numerusform>
            <numerusform>%n buill dhearga</numerusform>
            <numerusform>%n ball dearg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bhall fìon-dhearg</numerusform>
            <numerusform>%n bhall fìon-dhearg</numerusform>
            <numerusform>%n buill fìon-dhearga</numerusform>
            <numerusform>%n ball fìon-dhearg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bhall purpaidh</numerusform>
            <numerusform>%n bhall phurpaidh</numerusform>
            <numerusform>%n buill phurpaidh</numerusform>
            <numerusform>%n ball purpaidh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>loidhne de %n bhall orains air a glanadh</numerusform>
            <numerusform>loidhne de %n bhall orains air a glanadh</numerusform>
            <numerusform>loidhne de %n buill orains air a glanadh</numerusform>
            <numerusform>loidhne de %n ball orains air a glanadh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>loidhne de %n bhall uaine-odhar air a glanadh</numerusform>
            <numerusform>loidhne de %n bhall uaine-odhar air a glanadh</numerusform>
            <numerusform>loidhne de %n buill uaine-odhar air a glanadh</numerusform>
            <numerusform>loidhne de %n ball uaine-odhar air a glanadh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>loidhne de %n bhall dearg air a glanadh</numerusform>
            <numerusform>loidhne de %n bhall dhearg air a glanadh</numerusform>
            <numerusform>loidhne de %n buill dhearga air a glanadh</numerusform>
            <numerusform>loidhne de %n ball dearg air a glanadh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>loidhne de %n bhall fìon-dhearg air a glanadh</numerusform>
            <numerusform>loidhne de %n bhall fìon-dhearg air a glanadh</numerusform>
            <numerusform>loidhne de %n buill fìon-dhearga air a glanadh</numerusform>
            <numerusform>loidhne de %n ball fìon-dhearg air a glanadh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>loidhne de %n bhall purpaidh air a glanadh</numerusform>
            <numerusform>loidhne de %n bhall phurpaidh air a glanadh</numerusform>
            <numerusform>loidhne de %n buill phurpaidh air a glanadh</numerusform>
            <numerusform>loidhne de %n ball purpaidh air a glanadh</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of a question with the buttons Yes and No.</extracomment>
        <translation>Dearbh</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY CHANGE<byte value="xd"/>%1 x %2 =&gt; %3 x %4</source>
        <extracomment>The screen&apos;s size changed and the window is laid out anew: the old size, then the new one, in pixels; <byte value="xd"/> breaks the line.</extracomment>
        <translation>ATHARRACHADH AN SGRÌN<byte value="xd"/>%1 x %2 =&gt; %3 x %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Mearachd neo-aithnichte</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Àireamh shlàn ro mhòr</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Mearachd raoin</translation>
    </message>
    <message>
        <source>The picture could not be changed</source>
        <translation>Cha b’ urrainn dhuinn an dealbh atharrachadh</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Start New Game?</source>
        <translation>A bheil thu airson geama ùr a thòiseachadh?</translation>
    </message>
    <message>
        <source>best result track: best passed, the best is %1 of 10</source>
        <extracomment>The track bar, for a screen reader: %1 of its 10 steps are lit.</extracomment>
        <translation>bàr an àrd-sgòir: chaidh thu seachad air an àrd-sgòr, tha an t-àrd-sgòr aig %1 à 10</translation>
    </message>
    <message>
        <source>best result track: %1 of 10 reached</source>
        <translation>bàr an àrd-sgòir: ràinig thu %1 à 10</translation>
    </message>
    <message>
        <source>x %1</source>
        <extracomment>The multiplier label; %1 is the multiplier, e.g. &quot;x 2&quot;.</extracomment>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <extracomment>The label of the time bonus earned so far.</extracomment>
        <translation>Bònas %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no next balls</comment>
        <translation>chan eil gin</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list said aloud: the colours of the preview row, the balls of a drop, the lines cleared, the cells of a row or column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two things the status tells of the last move, or of one ball of the last drop, and between the balls of the last drop.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <extracomment>Lines of balls that a drop completed, cleared without points: &quot;5 red, 5 olive&quot; (each line a text of its own, &quot;%n red&quot; and the like).</extracomment>
        <translation>%1 air an glanadh</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>The right bar: the score multiplier.</extracomment>
        <translation>iomadaichear %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A ball moved: its colour, then the cell it went to.</extracomment>
        <translation>%1 gu %2</translation>
    </message>
    <message>
        <source>no ball selected</source>
        <extracomment>The selected cell holds no ball (the selection stays where a moved ball was).</extracomment>
        <translation>chan eil ball air a thaghadh</translation>
    </message>
    <message>
        <source>no path to %1</source>
        <extracomment>A move refused: balls wall the cell off from the selected ball.</extracomment>
        <translation>chan eil slighe gu %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>%1 air an glanadh, %n phuing</numerusform>
            <numerusform>%1 air an glanadh, %n phuing</numerusform>
            <numerusform>%1 air an glanadh, %n puingean</numerusform>
            <numerusform>%1 air an glanadh, %n puing</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over: score %1, place %2 in the Best Ever table</source>
        <translation>Tha an geama seachad: sgòr %1, àite %2 ann an clàr nan sgòran àrda</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Tha an geama seachad: sgòr %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>One free cell in a row or column read out.</extracomment>
        <translation>falamh</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>%n falamh</numerusform>
            <numerusform>%n falamh</numerusform>
            <numerusform>%n falamh</numerusform>
            <numerusform>%n falamh</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>sreath %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colbh %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How full the board is: &quot;42 balls, 58 free cells&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>%n cheàrnag shaor</numerusform>
            <numerusform>%n cheàrnaig shaor</numerusform>
            <numerusform>%n ceàrnagan saora</numerusform>
            <numerusform>%n ceàrnag shaor</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared, 500 bonus points</source>
        <extracomment>A move cleared the last balls: a bonus, and new balls drop at once.</extracomment>
        <translation>bòrd falamh, 500 puing bònais</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The status&apos;s last sentence and its full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>board %1 percent full</source>
        <extracomment>The left bar: how full the board is.</extracomment>
        <translation>am bòrd %1 sa cheud làn</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>Play runs again (after a pause).</extracomment>
        <translation>a’ cluich</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Play stopped by the pause button (or P).</extracomment>
        <translation>na stad</translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>%n bhall ùr: %1</numerusform>
            <numerusform>%n bhall ùr: %1</numerusform>
            <numerusform>%n buill ùra: %1</numerusform>
            <numerusform>%n ball ùr: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>%n bhall</numerusform>
            <numerusform>%n bhall</numerusform>
            <numerusform>%n buill</numerusform>
            <numerusform>%n ball</numerusform>
        </translation>
    </message>
    <message>
        <source>. </source>
        <comment>between two sentences</comment>
        <extracomment>Between two sentences of one announcement (&quot;wine-red to row 3, column 5. 5 wine-red cleared, 10 points&quot;) or of the status: the language&apos;s full stop and what follows it.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Score %1, best %2, multiplier x %3, bonus %4</source>
        <extracomment>The status a screen reader reads out: the four numbers the window shows. A sentence of the status, joined to the next by the full stop between two sentences.</extracomment>
        <translation>Sgòr %1, àrd-sgòr %2, iomadaichear x %3, bònas %4</translation>
    </message>
    <message>
        <source>Next balls: %1</source>
        <extracomment>%1 lists the colours of the balls in the preview row (a sentence of the status).</extracomment>
        <translation>Na h-ath bhuill: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: the game has ended.</extracomment>
        <translation>Tha an geama seachad</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play stopped by the pause button (or P).</extracomment>
        <translation>Na stad</translation>
    </message>
    <message>
        <source>Drops held while the Best Ever table is open</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Cha tuit buill ùra fhad ’s a tha clàr nan sgòran àrda fosgailte</translation>
    </message>
    <message>
        <source>Playing</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play runs.</extracomment>
        <translation>A’ cluich</translation>
    </message>
    <message>
        <source>Shapes on the balls are shown</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Tha na cumaidhean air na buill rim faicinn</translation>
    </message>
    <message>
        <source>Shapes on the balls are hidden</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Tha na cumaidhean air na buill falaichte</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <extracomment>%1 tells what the last move did (a sentence of the status).</extracomment>
        <translation>An gluasad mu dheireadh: %1</translation>
    </message>
    <message>
        <source>Last drop: %1</source>
        <extracomment>%1 lists the balls of the last drop (a sentence of the status).</extracomment>
        <translation>An tuiteam mu dheireadh: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your Name Please</source>
        <extracomment>The name the dialog for a new best result offers at first.</extracomment>
        <translation>D’ ainm</translation>
    </message>
    <message>
        <source>the file would be too large to be read again</source>
        <translation>bhiodh am faidhle ro mhòr airson a leughadh a-rithist</translation>
    </message>
    <message>
        <source>Another copy of Orbalon is saving its results.<byte value="xd"/>Waiting until it is done.</source>
        <translation>Tha lethbhreac eile de dh’Orbalon a’ sàbhaladh nan toraidhean aige.<byte value="xd"/>A’ feitheamh gus am bi e deiseil.</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Leig seachad</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>The title of the dialog that asks a player with a new best result for his name.</extracomment>
        <translation>Math fhèin</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Cuir a-steach d’ ainm</translation>
    </message>
    <message>
        <source>Your score of %1 was not saved.</source>
        <translation>Cha deach an sgòr agad (%1) a shàbhaladh.</translation>
    </message>
    <message>
        <source>the name for your score of %1, place %2 in the Best Ever table</source>
        <translation>an t-ainm airson an sgòr agad de %1, àite %2 ann an clàr nan sgòran àrda</translation>
    </message>
    <message>
        <source>the name for your score of %1 in the Best Ever table</source>
        <translation>an t-ainm airson an sgòr agad de %1 ann an clàr nan sgòran àrda</translation>
    </message>
    <message>
        <source>Orbalon: your score of %1 was not recorded: %2</source>
        <translation>Orbalon: cha deach an sgòr agad (%1) a chlàradh: %2</translation>
    </message>
    <message>
        <source>the game ended before you gave a name</source>
        <translation>thàinig an geama gu crìoch mus tug thu seachad ainm</translation>
    </message>
    <message>
        <source>another copy of Orbalon is saving its results</source>
        <translation>tha lethbhreac eile de dh’Orbalon a’ sàbhaladh nan toraidhean aige</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>there is no home folder to keep it in (HOME is unset or not a full path)</source>
        <translation>chan eil pasgan dachaigh ann far an gabh a chumail (cha deach HOME a shuidheachadh no chan e slighe shlàn a th’ ann)</translation>
    </message>
</context>
</TS>
