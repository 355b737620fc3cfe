; The settings of the door. A line with a semicolon in front is a comment.
SYSOPFIRST The
SYSOPLAST Sysop
BBSNAME This Board

; The drop file that the board writes: DOORSYS, RBBS, QUICK, WWIV, PCB12, PCB14, PHOENIX,
; WILDCAT, SPITFIRE or 2AM. LOCAL plays at this keyboard.
BBSTYPE LOCAL
