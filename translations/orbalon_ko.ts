<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>App</name>
    <message>
        <source>new game</source>
        <extracomment>The last move, for a screen reader, before the first move of a game.</extracomment>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>The score label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>점수 %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>The best score&apos;s label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>최고 점수 %1</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <extracomment>The multiplier&apos;s label, for a screen reader; %1 is what it shows (&quot;x 2&quot;).</extracomment>
        <translation>배수 %1</translation>
    </message>
    <message>
        <source>Best Ever</source>
        <extracomment>The heading of the table of best results.</extracomment>
        <translation>명예의 전당</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The button on the game-over panel.</extracomment>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>새 게임, 보드에 공 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>“%1” 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>“%1” 파일을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>존재하지 않는 “%1”을(를) 가리키는 링크입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link made by another user, which is not followed</source>
        <translation>“%1”은(는) 다른 사용자가 만든 링크이므로 따라가지 않습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>“%1”은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder, not a lock</source>
        <translation>잠금 파일 “%1”이(가) 잠금이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link to &quot;%2&quot;, not a lock</source>
        <translation>잠금 파일 “%1”이(가) 잠금이 아니라 “%2”을(를) 가리키는 심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a FIFO, not a lock</source>
        <translation>잠금 파일 “%1”이(가) 잠금이 아니라 FIFO입니다</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a file, not a lock</source>
        <translation>잠금 파일 “%1”이(가) 파일도 잠금도 아닙니다</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is too large to be a lock</source>
        <translation>잠금 파일 “%1”이(가) 잠금으로 쓰기에는 너무 큽니다</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>잠금 파일 “%1”을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>잠금 파일 “%1”을(를) 잠글 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Resume</source>
        <comment>a button</comment>
        <extracomment>The pause button, for a screen reader: what a press does.</extracomment>
        <translation>계속</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>a button</comment>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.</extracomment>
        <translation>%1, %2단계</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1점</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1점: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no results yet</source>
        <translation>아직 기록 없음</translation>
    </message>
    <message>
        <source>Greska polje %1 ima broj %2</source>
        <extracomment>&quot;Error: cell %1 holds the number %2&quot; (a cell&apos;s button names another cell); the designed text is Serbian.</extracomment>
        <translation>오류: 칸 %1의 번호가 %2입니다</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour of a ball</comment>
        <translation>주황색</translation>
    </message>
    <message>
        <source>olive</source>
        <comment>colour of a ball</comment>
        <translation>올리브색</translation>
    </message>
    <message>
        <source>red</source>
        <comment>colour of a ball</comment>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>wine-red</source>
        <comment>colour of a ball</comment>
        <translation>와인색</translation>
    </message>
    <message>
        <source>violet</source>
        <comment>colour of a ball</comment>
        <translation>보라색</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, 1 to 10 from the top left.</extracomment>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>주황색 공</translation>
    </message>
    <message>
        <source>olive ball</source>
        <translation>올리브색 공</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>빨간색 공</translation>
    </message>
    <message>
        <source>wine-red ball</source>
        <translation>와인색 공</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>보라색 공</translation>
    </message>
    <message>
        <source>ball %1</source>
        <extracomment>A ball of no known colour; %1 is its number.</extracomment>
        <translation>공 %1</translation>
    </message>
    <message>
        <source>%1: empty, selected</source>
        <extracomment>What a screen reader says of a free cell; %1 is the cell&apos;s place.</extracomment>
        <translation>%1: 빈 칸, 선택됨</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: 빈 칸</translation>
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
        <translation>다음 공 %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no ball in a preview slot</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.</extracomment>
        <translation>%1, %2에서 %3로 이동</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>moved from a free cell</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>%1 dropped at %2</source>
        <extracomment>A new ball, for a screen reader; %1 is the ball, %2 the cell.</extracomment>
        <translation>%1, %2에 떨어짐</translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>공 %n개의 줄 제거됨</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, walled off</source>
        <extracomment>A free cell that the selected ball cannot reach: &quot;row 4, column 5: empty, walled off&quot;.</extracomment>
        <translation>%1, 막힘</translation>
    </message>
    <message>
        <source>%1 row %2 column %3</source>
        <extracomment>One ball of a drop: its colour and its cell (&quot;red row 2 column 5&quot;).</extracomment>
        <translation>%1 %2행 %3열</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A ball selected; %1 is the ball (&quot;red ball&quot;): &quot;selected&quot; agrees with the ball.</extracomment>
        <translation>%1 선택됨</translation>
    </message>
    <message>
        <source>empty cell selected</source>
        <translation>빈 칸 선택됨</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>The selection taken back.</extracomment>
        <translation>선택 해제됨</translation>
    </message>
    <message>
        <source>%1: %2, selected</source>
        <comment>the ball selected</comment>
        <extracomment>What a screen reader says of the selected cell; %1 is the cell&apos;s place, %2 the ball on it (&quot;red ball&quot;). &quot;selected&quot; agrees with the ball (%2), not with the cell.</extracomment>
        <translation>%1: %2, 선택됨</translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>주황색 공 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>올리브색 공 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>빨간색 공 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>와인색 공 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>보라색 공 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>주황색 공 %n개의 줄 제거됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>올리브색 공 %n개의 줄 제거됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>빨간색 공 %n개의 줄 제거됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>와인색 공 %n개의 줄 제거됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>보라색 공 %n개의 줄 제거됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of a question with the buttons Yes and No.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY CHANGE<byte value="xd"/>%1 x %2 =&gt; %3 x %4</source>
        <extracomment>The screen&apos;s size changed and the window is laid out anew: the old size, then the new one, in pixels; <byte value="xd"/> breaks the line.</extracomment>
        <translation>화면 크기 변경<byte value="xd"/>%1 x %2 =&gt; %3 x %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>정수 오버플로</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>범위 검사 오류</translation>
    </message>
    <message>
        <source>The picture could not be changed</source>
        <translation>그림을 바꿀 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Start New Game?</source>
        <translation>새 게임을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>best result track: best passed, the best is %1 of 10</source>
        <extracomment>The track bar, for a screen reader: %1 of its 10 steps are lit.</extracomment>
        <translation>기록 막대: 최고 점수 돌파, 최고 점수는 %1/10</translation>
    </message>
    <message>
        <source>best result track: %1 of 10 reached</source>
        <translation>기록 막대: %1/10 도달</translation>
    </message>
    <message>
        <source>x %1</source>
        <extracomment>The multiplier label; %1 is the multiplier, e.g. &quot;x 2&quot;.</extracomment>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <extracomment>The label of the time bonus earned so far.</extracomment>
        <translation>보너스 %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no next balls</comment>
        <translation>없음</translation>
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
        <translation>%1 제거됨</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>The right bar: the score multiplier.</extracomment>
        <translation>배수 %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A ball moved: its colour, then the cell it went to.</extracomment>
        <translation>%1, %2로</translation>
    </message>
    <message>
        <source>no ball selected</source>
        <extracomment>The selected cell holds no ball (the selection stays where a moved ball was).</extracomment>
        <translation>선택된 공 없음</translation>
    </message>
    <message>
        <source>no path to %1</source>
        <extracomment>A move refused: balls wall the cell off from the selected ball.</extracomment>
        <translation>%1로 가는 길 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>%1 제거됨, %n점</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over: score %1, place %2 in the Best Ever table</source>
        <translation>게임 오버: 점수 %1점, 명예의 전당 %2위</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>게임 오버: 점수 %1점</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>One free cell in a row or column read out.</extracomment>
        <translation>빈 칸</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>빈 칸 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>%1열: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How full the board is: &quot;42 balls, 58 free cells&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>빈 칸 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared, 500 bonus points</source>
        <extracomment>A move cleared the last balls: a bonus, and new balls drop at once.</extracomment>
        <translation>보드 비움, 보너스 500점</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The status&apos;s last sentence and its full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>board %1 percent full</source>
        <extracomment>The left bar: how full the board is.</extracomment>
        <translation>보드 %1% 채워짐</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>Play runs again (after a pause).</extracomment>
        <translation>게임 중</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Play stopped by the pause button (or P).</extracomment>
        <translation>일시 정지됨</translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>새 공 %n개: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>공 %n개</numerusform>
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
        <translation>점수 %1, 최고 점수 %2, 배수 x %3, 보너스 %4</translation>
    </message>
    <message>
        <source>Next balls: %1</source>
        <extracomment>%1 lists the colours of the balls in the preview row (a sentence of the status).</extracomment>
        <translation>다음 공: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: the game has ended.</extracomment>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play stopped by the pause button (or P).</extracomment>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Drops held while the Best Ever table is open</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>명예의 전당이 열려 있는 동안에는 새 공이 떨어지지 않습니다</translation>
    </message>
    <message>
        <source>Playing</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play runs.</extracomment>
        <translation>게임 중</translation>
    </message>
    <message>
        <source>Shapes on the balls are shown</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>공에 모양을 표시합니다</translation>
    </message>
    <message>
        <source>Shapes on the balls are hidden</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>공의 모양을 숨깁니다</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <extracomment>%1 tells what the last move did (a sentence of the status).</extracomment>
        <translation>마지막 이동: %1</translation>
    </message>
    <message>
        <source>Last drop: %1</source>
        <extracomment>%1 lists the balls of the last drop (a sentence of the status).</extracomment>
        <translation>마지막으로 떨어진 공: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your Name Please</source>
        <extracomment>The name the dialog for a new best result offers at first.</extracomment>
        <translation>이름을 적어 주세요</translation>
    </message>
    <message>
        <source>the file would be too large to be read again</source>
        <translation>파일이 너무 커져서 다시 읽을 수 없게 됩니다</translation>
    </message>
    <message>
        <source>Another copy of Orbalon is saving its results.<byte value="xd"/>Waiting until it is done.</source>
        <translation>실행 중인 다른 Orbalon이 기록을 저장하고 있습니다.<byte value="xd"/>끝날 때까지 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>포기</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>The title of the dialog that asks a player with a new best result for his name.</extracomment>
        <translation>훌륭합니다</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Your score of %1 was not saved.</source>
        <translation>점수 %1점이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>the name for your score of %1, place %2 in the Best Ever table</source>
        <translation>명예의 전당 %2위, 점수 %1점에 남길 이름</translation>
    </message>
    <message>
        <source>the name for your score of %1 in the Best Ever table</source>
        <translation>명예의 전당에 점수 %1점과 함께 남길 이름</translation>
    </message>
    <message>
        <source>Orbalon: your score of %1 was not recorded: %2</source>
        <translation>Orbalon: 점수 %1점이 기록되지 않았습니다: %2</translation>
    </message>
    <message>
        <source>the game ended before you gave a name</source>
        <translation>이름을 입력하기 전에 게임이 끝났습니다</translation>
    </message>
    <message>
        <source>another copy of Orbalon is saving its results</source>
        <translation>실행 중인 다른 Orbalon이 기록을 저장하고 있습니다</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>there is no home folder to keep it in (HOME is unset or not a full path)</source>
        <translation>파일을 둘 홈 폴더가 없습니다(HOME이 설정되지 않았거나 전체 경로가 아님)</translation>
    </message>
</context>
</TS>
