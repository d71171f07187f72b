<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>App</name>
    <message>
        <source>new game</source>
        <extracomment>The last move, for a screen reader, before the first move of a game.</extracomment>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>The score label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>The best score&apos;s label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <extracomment>The multiplier&apos;s label, for a screen reader; %1 is what it shows (&quot;x 2&quot;).</extracomment>
        <translation>Mnożnik %1</translation>
    </message>
    <message>
        <source>Best Ever</source>
        <extracomment>The heading of the table of best results.</extracomment>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The button on the game-over panel.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>nowa gra, %n kulka na planszy</numerusform>
            <numerusform>nowa gra, %n kulki na planszy</numerusform>
            <numerusform>nowa gra, %n kulek na planszy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>jest dowiązaniem do nieistniejącego pliku „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link made by another user, which is not followed</source>
        <translation>„%1” jest dowiązaniem innego użytkownika, więc gra z niego nie korzysta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>„%1” nie jest katalogiem</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder, not a lock</source>
        <translation>jego plik blokady „%1” jest katalogiem, a nie blokadą</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link to &quot;%2&quot;, not a lock</source>
        <translation>jego plik blokady „%1” jest dowiązaniem symbolicznym do „%2”, a nie blokadą</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a FIFO, not a lock</source>
        <translation>jego plik blokady „%1” jest kolejką FIFO, a nie blokadą</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a file, not a lock</source>
        <translation>jego plik blokady „%1” nie jest ani plikiem, ani blokadą</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is too large to be a lock</source>
        <translation>jego plik blokady „%1” jest za duży, by mógł być blokadą</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>jego pliku blokady „%1” nie można otworzyć: %2</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>jego pliku blokady „%1” nie można zablokować: %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Resume</source>
        <comment>a button</comment>
        <extracomment>The pause button, for a screen reader: what a press does.</extracomment>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>a button</comment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.</extracomment>
        <translation>%1, poziom %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1 punkt</numerusform>
            <numerusform>%1 punkty</numerusform>
            <numerusform>%1 punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1 punkt: %2</numerusform>
            <numerusform>%1 punkty: %2</numerusform>
            <numerusform>%1 punktów: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no results yet</source>
        <translation>brak wyników</translation>
    </message>
    <message>
        <source>Greska polje %1 ima broj %2</source>
        <extracomment>&quot;Error: cell %1 holds the number %2&quot; (a cell&apos;s button names another cell); the designed text is Serbian.</extracomment>
        <translation>Błąd: pole %1 ma numer %2</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour of a ball</comment>
        <translation>pomarańczowa</translation>
    </message>
    <message>
        <source>olive</source>
        <comment>colour of a ball</comment>
        <translation>oliwkowa</translation>
    </message>
    <message>
        <source>red</source>
        <comment>colour of a ball</comment>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>wine-red</source>
        <comment>colour of a ball</comment>
        <translation>bordowa</translation>
    </message>
    <message>
        <source>violet</source>
        <comment>colour of a ball</comment>
        <translation>fioletowa</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, 1 to 10 from the top left.</extracomment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>pomarańczowa kulka</translation>
    </message>
    <message>
        <source>olive ball</source>
        <translation>oliwkowa kulka</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona kulka</translation>
    </message>
    <message>
        <source>wine-red ball</source>
        <translation>bordowa kulka</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>fioletowa kulka</translation>
    </message>
    <message>
        <source>ball %1</source>
        <extracomment>A ball of no known colour; %1 is its number.</extracomment>
        <translation>kulka %1</translation>
    </message>
    <message>
        <source>%1: empty, selected</source>
        <extracomment>What a screen reader says of a free cell; %1 is the cell&apos;s place.</extracomment>
        <translation>%1: puste, zaznaczone</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: puste</translation>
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
        <translation>następna kulka %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no ball in a preview slot</comment>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.</extracomment>
        <translation>%1 z pola %2 na pole %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>moved from a free cell</comment>
        <translation>nic</translation>
    </message>
    <message>
        <source>%1 dropped at %2</source>
        <extracomment>A new ball, for a screen reader; %1 is the ball, %2 the cell.</extracomment>
        <translation>%1 spada na pole %2</translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>zniknęła linia: %n kulka</numerusform>
            <numerusform>zniknęła linia: %n kulki</numerusform>
            <numerusform>zniknęła linia: %n kulek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, walled off</source>
        <extracomment>A free cell that the selected ball cannot reach: &quot;row 4, column 5: empty, walled off&quot;.</extracomment>
        <translation>%1, odcięte</translation>
    </message>
    <message>
        <source>%1 row %2 column %3</source>
        <extracomment>One ball of a drop: its colour and its cell (&quot;red row 2 column 5&quot;).</extracomment>
        <translation>%1 wiersz %2 kolumna %3</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A ball selected; %1 is the ball (&quot;red ball&quot;): &quot;selected&quot; agrees with the ball.</extracomment>
        <translation>%1 zaznaczona</translation>
    </message>
    <message>
        <source>empty cell selected</source>
        <translation>puste pole zaznaczone</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>The selection taken back.</extracomment>
        <translation>odznaczono</translation>
    </message>
    <message>
        <source>%1: %2, selected</source>
        <comment>the ball selected</comment>
        <extracomment>What a screen reader says of the selected cell; %1 is the cell&apos;s place, %2 the ball on it (&quot;red ball&quot;). &quot;selected&quot; agrees with the ball (%2), not with the cell.</extracomment>
        <translation>%1: %2, zaznaczona</translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n pomarańczowa kulka</numerusform>
            <numerusform>%n pomarańczowe kulki</numerusform>
            <numerusform>%n pomarańczowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n oliwkowa kulka</numerusform>
            <numerusform>%n oliwkowe kulki</numerusform>
            <numerusform>%n oliwkowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n czerwona kulka</numerusform>
            <numerusform>%n czerwone kulki</numerusform>
            <numerusform>%n czerwonych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bordowa kulka</numerusform>
            <numerusform>%n bordowe kulki</numerusform>
            <numerusform>%n bordowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n fioletowa kulka</numerusform>
            <numerusform>%n fioletowe kulki</numerusform>
            <numerusform>%n fioletowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>zniknęła linia: %n pomarańczowa kulka</numerusform>
            <numerusform>zniknęła linia: %n pomarańczowe kulki</numerusform>
            <numerusform>zniknęła linia: %n pomarańczowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>zniknęła linia: %n oliwkowa kulka</numerusform>
            <numerusform>zniknęła linia: %n oliwkowe kulki</numerusform>
            <numerusform>zniknęła linia: %n oliwkowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>zniknęła linia: %n czerwona kulka</numerusform>
            <numerusform>zniknęła linia: %n czerwone kulki</numerusform>
            <numerusform>zniknęła linia: %n czerwonych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>zniknęła linia: %n bordowa kulka</numerusform>
            <numerusform>zniknęła linia: %n bordowe kulki</numerusform>
            <numerusform>zniknęła linia: %n bordowych kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>zniknęła linia: %n fioletowa kulka</numerusform>
            <numerusform>zniknęła linia: %n fioletowe kulki</numerusform>
            <numerusform>zniknęła linia: %n fioletowych kulek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of a question with the buttons Yes and No.</extracomment>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY CHANGE<byte value="xd"/>%1 x %2 =&gt; %3 x %4</source>
        <extracomment>The screen&apos;s size changed and the window is laid out anew: the old size, then the new one, in pixels; <byte value="xd"/> breaks the line.</extracomment>
        <translation>ZMIANA EKRANU<byte value="xd"/>%1 x %2 =&gt; %3 x %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Przepełnienie liczby całkowitej</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Błąd zakresu</translation>
    </message>
    <message>
        <source>The picture could not be changed</source>
        <translation>Nie udało się zmienić obrazu</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Start New Game?</source>
        <translation>Rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>best result track: best passed, the best is %1 of 10</source>
        <extracomment>The track bar, for a screen reader: %1 of its 10 steps are lit.</extracomment>
        <translation>pasek rekordu: rekord pobity, rekord to %1 z 10</translation>
    </message>
    <message>
        <source>best result track: %1 of 10 reached</source>
        <translation>pasek rekordu: osiągnięto %1 z 10</translation>
    </message>
    <message>
        <source>x %1</source>
        <extracomment>The multiplier label; %1 is the multiplier, e.g. &quot;x 2&quot;.</extracomment>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <extracomment>The label of the time bonus earned so far.</extracomment>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no next balls</comment>
        <translation>brak</translation>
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
        <translation>zniknęły: %1</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>The right bar: the score multiplier.</extracomment>
        <translation>mnożnik %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A ball moved: its colour, then the cell it went to.</extracomment>
        <translation>%1 na pole %2</translation>
    </message>
    <message>
        <source>no ball selected</source>
        <extracomment>The selected cell holds no ball (the selection stays where a moved ball was).</extracomment>
        <translation>brak zaznaczonej kulki</translation>
    </message>
    <message>
        <source>no path to %1</source>
        <extracomment>A move refused: balls wall the cell off from the selected ball.</extracomment>
        <translation>brak drogi na pole %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>zniknęły: %1, %n punkt</numerusform>
            <numerusform>zniknęły: %1, %n punkty</numerusform>
            <numerusform>zniknęły: %1, %n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over: score %1, place %2 in the Best Ever table</source>
        <translation>Koniec gry: wynik %1, miejsce %2 w tabeli rekordów</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Koniec gry: wynik %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>One free cell in a row or column read out.</extracomment>
        <translation>puste</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>%n puste</numerusform>
            <numerusform>%n puste</numerusform>
            <numerusform>%n pustych</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>kolumna %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How full the board is: &quot;42 balls, 58 free cells&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>%n wolne pole</numerusform>
            <numerusform>%n wolne pola</numerusform>
            <numerusform>%n wolnych pól</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared, 500 bonus points</source>
        <extracomment>A move cleared the last balls: a bonus, and new balls drop at once.</extracomment>
        <translation>plansza wyczyszczona, bonus 500 punktów</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The status&apos;s last sentence and its full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>board %1 percent full</source>
        <extracomment>The left bar: how full the board is.</extracomment>
        <translation>plansza zapełniona w %1%</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>Play runs again (after a pause).</extracomment>
        <translation>gra trwa</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Play stopped by the pause button (or P).</extracomment>
        <translation>pauza</translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>%n nowa kulka: %1</numerusform>
            <numerusform>%n nowe kulki: %1</numerusform>
            <numerusform>%n nowych kulek: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>%n kulka</numerusform>
            <numerusform>%n kulki</numerusform>
            <numerusform>%n kulek</numerusform>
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
        <translation>Wynik %1, rekord %2, mnożnik x %3, bonus %4</translation>
    </message>
    <message>
        <source>Next balls: %1</source>
        <extracomment>%1 lists the colours of the balls in the preview row (a sentence of the status).</extracomment>
        <translation>Następne kulki: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: the game has ended.</extracomment>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play stopped by the pause button (or P).</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Drops held while the Best Ever table is open</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Nowe kulki wstrzymane, dopóki tabela rekordów jest otwarta</translation>
    </message>
    <message>
        <source>Playing</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play runs.</extracomment>
        <translation>Gra trwa</translation>
    </message>
    <message>
        <source>Shapes on the balls are shown</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Kształty na kulkach są widoczne</translation>
    </message>
    <message>
        <source>Shapes on the balls are hidden</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Kształty na kulkach są ukryte</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <extracomment>%1 tells what the last move did (a sentence of the status).</extracomment>
        <translation>Ostatni ruch: %1</translation>
    </message>
    <message>
        <source>Last drop: %1</source>
        <extracomment>%1 lists the balls of the last drop (a sentence of the status).</extracomment>
        <translation>Ostatnie nowe kulki: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your Name Please</source>
        <extracomment>The name the dialog for a new best result offers at first.</extracomment>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>the file would be too large to be read again</source>
        <translation>plik byłby za duży, by dało się go ponownie odczytać</translation>
    </message>
    <message>
        <source>Another copy of Orbalon is saving its results.<byte value="xd"/>Waiting until it is done.</source>
        <translation>Inna kopia gry Orbalon zapisuje swoje wyniki.<byte value="xd"/>Trwa oczekiwanie na zakończenie.</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Zrezygnuj</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>The title of the dialog that asks a player with a new best result for his name.</extracomment>
        <translation>Brawo</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Your score of %1 was not saved.</source>
        <translation>Twój wynik (%1) nie został zapisany.</translation>
    </message>
    <message>
        <source>the name for your score of %1, place %2 in the Best Ever table</source>
        <translation>imię dla twojego wyniku %1, miejsce %2 w tabeli rekordów</translation>
    </message>
    <message>
        <source>the name for your score of %1 in the Best Ever table</source>
        <translation>imię dla twojego wyniku %1 w tabeli rekordów</translation>
    </message>
    <message>
        <source>Orbalon: your score of %1 was not recorded: %2</source>
        <translation>Orbalon: twój wynik (%1) nie został zapisany: %2</translation>
    </message>
    <message>
        <source>the game ended before you gave a name</source>
        <translation>gra zakończyła się przed podaniem imienia</translation>
    </message>
    <message>
        <source>another copy of Orbalon is saving its results</source>
        <translation>inna kopia gry Orbalon zapisuje swoje wyniki</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>there is no home folder to keep it in (HOME is unset or not a full path)</source>
        <translation>nie ma katalogu domowego, w którym można by go przechowywać (zmienna HOME nie jest ustawiona lub nie zawiera pełnej ścieżki)</translation>
    </message>
</context>
</TS>
