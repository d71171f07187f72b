<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>App</name>
    <message>
        <source>new game</source>
        <extracomment>The last move, for a screen reader, before the first move of a game.</extracomment>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>The score label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Рахунок %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>The best score&apos;s label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Рекорд %1</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <extracomment>The multiplier&apos;s label, for a screen reader; %1 is what it shows (&quot;x 2&quot;).</extracomment>
        <translation>Множник %1</translation>
    </message>
    <message>
        <source>Best Ever</source>
        <extracomment>The heading of the table of best results.</extracomment>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Кінець гри</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The button on the game-over panel.</extracomment>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>нова гра, на полі %n кулька</numerusform>
            <numerusform>нова гра, на полі %n кульки</numerusform>
            <numerusform>нова гра, на полі %n кульок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>це посилання на файл «%1», якого не існує</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link made by another user, which is not followed</source>
        <translation>«%1» — посилання іншого користувача, перехід за ним не виконується</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» — не тека</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder, not a lock</source>
        <translation>його файл блокування «%1» — тека, а не блокування</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link to &quot;%2&quot;, not a lock</source>
        <translation>його файл блокування «%1» — символічне посилання на «%2», а не блокування</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a FIFO, not a lock</source>
        <translation>його файл блокування «%1» — FIFO, а не блокування</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a file, not a lock</source>
        <translation>його файл блокування «%1» — не файл і не блокування</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is too large to be a lock</source>
        <translation>його файл блокування «%1» завеликий для блокування</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>не вдається відкрити його файл блокування «%1»: %2</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>не вдається заблокувати його файл блокування «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Resume</source>
        <comment>a button</comment>
        <extracomment>The pause button, for a screen reader: what a press does.</extracomment>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>a button</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.</extracomment>
        <translation>%1, поділка %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1 бал</numerusform>
            <numerusform>%1 бали</numerusform>
            <numerusform>%1 балів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1 бал: %2</numerusform>
            <numerusform>%1 бали: %2</numerusform>
            <numerusform>%1 балів: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no results yet</source>
        <translation>ще немає результатів</translation>
    </message>
    <message>
        <source>Greska polje %1 ima broj %2</source>
        <extracomment>&quot;Error: cell %1 holds the number %2&quot; (a cell&apos;s button names another cell); the designed text is Serbian.</extracomment>
        <translation>Помилка: клітинка %1 має номер %2</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour of a ball</comment>
        <translation>помаранчева</translation>
    </message>
    <message>
        <source>olive</source>
        <comment>colour of a ball</comment>
        <translation>оливкова</translation>
    </message>
    <message>
        <source>red</source>
        <comment>colour of a ball</comment>
        <translation>червона</translation>
    </message>
    <message>
        <source>wine-red</source>
        <comment>colour of a ball</comment>
        <translation>бордова</translation>
    </message>
    <message>
        <source>violet</source>
        <comment>colour of a ball</comment>
        <translation>фіолетова</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, 1 to 10 from the top left.</extracomment>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>помаранчева кулька</translation>
    </message>
    <message>
        <source>olive ball</source>
        <translation>оливкова кулька</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>червона кулька</translation>
    </message>
    <message>
        <source>wine-red ball</source>
        <translation>бордова кулька</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>фіолетова кулька</translation>
    </message>
    <message>
        <source>ball %1</source>
        <extracomment>A ball of no known colour; %1 is its number.</extracomment>
        <translation>кулька %1</translation>
    </message>
    <message>
        <source>%1: empty, selected</source>
        <extracomment>What a screen reader says of a free cell; %1 is the cell&apos;s place.</extracomment>
        <translation>%1: порожня, вибрана</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: порожня</translation>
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
        <translation>наступна кулька %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no ball in a preview slot</comment>
        <translation>немає</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.</extracomment>
        <translation>%1 з клітинки %2 на клітинку %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>moved from a free cell</comment>
        <translation>нічого</translation>
    </message>
    <message>
        <source>%1 dropped at %2</source>
        <extracomment>A new ball, for a screen reader; %1 is the ball, %2 the cell.</extracomment>
        <translation>%1 падає на клітинку %2</translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>зникла лінія: %n кулька</numerusform>
            <numerusform>зникла лінія: %n кульки</numerusform>
            <numerusform>зникла лінія: %n кульок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, walled off</source>
        <extracomment>A free cell that the selected ball cannot reach: &quot;row 4, column 5: empty, walled off&quot;.</extracomment>
        <translation>%1, недоступна</translation>
    </message>
    <message>
        <source>%1 row %2 column %3</source>
        <extracomment>One ball of a drop: its colour and its cell (&quot;red row 2 column 5&quot;).</extracomment>
        <translation>%1 рядок %2 стовпець %3</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A ball selected; %1 is the ball (&quot;red ball&quot;): &quot;selected&quot; agrees with the ball.</extracomment>
        <translation>%1 вибрана</translation>
    </message>
    <message>
        <source>empty cell selected</source>
        <translation>порожня клітинка вибрана</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>The selection taken back.</extracomment>
        <translation>вибір скасовано</translation>
    </message>
    <message>
        <source>%1: %2, selected</source>
        <comment>the ball selected</comment>
        <extracomment>What a screen reader says of the selected cell; %1 is the cell&apos;s place, %2 the ball on it (&quot;red ball&quot;). &quot;selected&quot; agrees with the ball (%2), not with the cell.</extracomment>
        <translation>%1: %2, вибрана</translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n помаранчева кулька</numerusform>
            <numerusform>%n помаранчеві кульки</numerusform>
            <numerusform>%n помаранчевих кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n оливкова кулька</numerusform>
            <numerusform>%n оливкові кульки</numerusform>
            <numerusform>%n оливкових кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n червона кулька</numerusform>
            <numerusform>%n червоні кульки</numerusform>
            <numerusform>%n червоних кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n бордова кулька</numerusform>
            <numerusform>%n бордові кульки</numerusform>
            <numerusform>%n бордових кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n фіолетова кулька</numerusform>
            <numerusform>%n фіолетові кульки</numerusform>
            <numerusform>%n фіолетових кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>зникла лінія: %n помаранчева кулька</numerusform>
            <numerusform>зникла лінія: %n помаранчеві кульки</numerusform>
            <numerusform>зникла лінія: %n помаранчевих кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>зникла лінія: %n оливкова кулька</numerusform>
            <numerusform>зникла лінія: %n оливкові кульки</numerusform>
            <numerusform>зникла лінія: %n оливкових кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>зникла лінія: %n червона кулька</numerusform>
            <numerusform>зникла лінія: %n червоні кульки</numerusform>
            <numerusform>зникла лінія: %n червоних кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>зникла лінія: %n бордова кулька</numerusform>
            <numerusform>зникла лінія: %n бордові кульки</numerusform>
            <numerusform>зникла лінія: %n бордових кульок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>зникла лінія: %n фіолетова кулька</numerusform>
            <numerusform>зникла лінія: %n фіолетові кульки</numerusform>
            <numerusform>зникла лінія: %n фіолетових кульок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of a question with the buttons Yes and No.</extracomment>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY CHANGE<byte value="xd"/>%1 x %2 =&gt; %3 x %4</source>
        <extracomment>The screen&apos;s size changed and the window is laid out anew: the old size, then the new one, in pixels; <byte value="xd"/> breaks the line.</extracomment>
        <translation>ЕКРАН ЗМІНЕНО<byte value="xd"/>%1 x %2 =&gt; %3 x %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Переповнення цілого числа</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Вихід за межі діапазону</translation>
    </message>
    <message>
        <source>The picture could not be changed</source>
        <translation>Не вдалося змінити зображення</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Start New Game?</source>
        <translation>Почати нову гру?</translation>
    </message>
    <message>
        <source>best result track: best passed, the best is %1 of 10</source>
        <extracomment>The track bar, for a screen reader: %1 of its 10 steps are lit.</extracomment>
        <translation>смуга рекорду: рекорд побито, рекорд — %1 з 10</translation>
    </message>
    <message>
        <source>best result track: %1 of 10 reached</source>
        <translation>смуга рекорду: досягнуто %1 з 10</translation>
    </message>
    <message>
        <source>x %1</source>
        <extracomment>The multiplier label; %1 is the multiplier, e.g. &quot;x 2&quot;.</extracomment>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <extracomment>The label of the time bonus earned so far.</extracomment>
        <translation>Бонус %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no next balls</comment>
        <translation>немає</translation>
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
        <translation>зникли: %1</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>The right bar: the score multiplier.</extracomment>
        <translation>множник %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A ball moved: its colour, then the cell it went to.</extracomment>
        <translation>%1 на клітинку %2</translation>
    </message>
    <message>
        <source>no ball selected</source>
        <extracomment>The selected cell holds no ball (the selection stays where a moved ball was).</extracomment>
        <translation>кульку не вибрано</translation>
    </message>
    <message>
        <source>no path to %1</source>
        <extracomment>A move refused: balls wall the cell off from the selected ball.</extracomment>
        <translation>немає шляху до клітинки %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>зникли: %1, %n бал</numerusform>
            <numerusform>зникли: %1, %n бали</numerusform>
            <numerusform>зникли: %1, %n балів</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over: score %1, place %2 in the Best Ever table</source>
        <translation>Кінець гри: рахунок %1, місце %2 у таблиці рекордів</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Кінець гри: рахунок %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>One free cell in a row or column read out.</extracomment>
        <translation>порожня</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>%n порожня</numerusform>
            <numerusform>%n порожні</numerusform>
            <numerusform>%n порожніх</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>стовпець %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How full the board is: &quot;42 balls, 58 free cells&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>%n вільна клітинка</numerusform>
            <numerusform>%n вільні клітинки</numerusform>
            <numerusform>%n вільних клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared, 500 bonus points</source>
        <extracomment>A move cleared the last balls: a bonus, and new balls drop at once.</extracomment>
        <translation>поле очищено, бонус 500 балів</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The status&apos;s last sentence and its full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>board %1 percent full</source>
        <extracomment>The left bar: how full the board is.</extracomment>
        <translation>поле заповнене на %1%</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>Play runs again (after a pause).</extracomment>
        <translation>гра триває</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Play stopped by the pause button (or P).</extracomment>
        <translation>пауза</translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>%n нова кулька: %1</numerusform>
            <numerusform>%n нові кульки: %1</numerusform>
            <numerusform>%n нових кульок: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>%n кулька</numerusform>
            <numerusform>%n кульки</numerusform>
            <numerusform>%n кульок</numerusform>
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
        <translation>Рахунок %1, рекорд %2, множник x %3, бонус %4</translation>
    </message>
    <message>
        <source>Next balls: %1</source>
        <extracomment>%1 lists the colours of the balls in the preview row (a sentence of the status).</extracomment>
        <translation>Наступні кульки: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: the game has ended.</extracomment>
        <translation>Кінець гри</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play stopped by the pause button (or P).</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Drops held while the Best Ever table is open</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Нові кульки не падають, поки відкрито таблицю рекордів</translation>
    </message>
    <message>
        <source>Playing</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play runs.</extracomment>
        <translation>Гра триває</translation>
    </message>
    <message>
        <source>Shapes on the balls are shown</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Фігури на кульках показано</translation>
    </message>
    <message>
        <source>Shapes on the balls are hidden</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Фігури на кульках приховано</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <extracomment>%1 tells what the last move did (a sentence of the status).</extracomment>
        <translation>Останній хід: %1</translation>
    </message>
    <message>
        <source>Last drop: %1</source>
        <extracomment>%1 lists the balls of the last drop (a sentence of the status).</extracomment>
        <translation>Останні нові кульки: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your Name Please</source>
        <extracomment>The name the dialog for a new best result offers at first.</extracomment>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>the file would be too large to be read again</source>
        <translation>файл став би завеликим, щоб його можна було прочитати знову</translation>
    </message>
    <message>
        <source>Another copy of Orbalon is saving its results.<byte value="xd"/>Waiting until it is done.</source>
        <translation>Інша копія Orbalon зберігає свої результати.<byte value="xd"/>Очікування завершення.</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Не чекати</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>The title of the dialog that asks a player with a new best result for his name.</extracomment>
        <translation>Чудово</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Введіть своє ім’я</translation>
    </message>
    <message>
        <source>Your score of %1 was not saved.</source>
        <translation>Ваш результат (%1) не збережено.</translation>
    </message>
    <message>
        <source>the name for your score of %1, place %2 in the Best Ever table</source>
        <translation>ім’я для вашого результату %1, місце %2 у таблиці рекордів</translation>
    </message>
    <message>
        <source>the name for your score of %1 in the Best Ever table</source>
        <translation>ім’я для вашого результату %1 у таблиці рекордів</translation>
    </message>
    <message>
        <source>Orbalon: your score of %1 was not recorded: %2</source>
        <translation>Orbalon: ваш результат (%1) не записано: %2</translation>
    </message>
    <message>
        <source>the game ended before you gave a name</source>
        <translation>гра завершилася до введення імені</translation>
    </message>
    <message>
        <source>another copy of Orbalon is saving its results</source>
        <translation>інша копія Orbalon зберігає свої результати</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>there is no home folder to keep it in (HOME is unset or not a full path)</source>
        <translation>немає домашньої теки, де його можна зберігати (змінну HOME не задано або вона не містить повного шляху)</translation>
    </message>
</context>
</TS>
