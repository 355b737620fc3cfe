; The settings of the door, read at every start: a keyword and its value on
; each line. A semicolon in the first column makes a comment. SYSOP.DOC tells
; more; READER shows it.

; Who you are. GAME /S plays under this name.
SYSOPFIRST The
SYSOPLAST Sysop
BBSNAME This Board

; The drop file that your board writes. DOORSYS is the safe choice.
;   DOORSYS  DOOR.SYS           RBBS or QUICK   DORINFO<node>.DEF
;   WWIV     CHAIN.TXT          PCB12 or PCB14  PCBOARD.SYS
;   PHOENIX  INFO.BBS           WILDCAT         CALLINFO.BBS
;   2AM      JUMPER.DAT         SPITFIRE        SFDOORS.DAT
; LOCAL asks for a name at this keyboard, and SYSOP takes yours.
BBSTYPE LOCAL

; DORINFO files only: your board writes 1, not 2, for a caller with ANSI.
;COLOR1

; The most minutes for one visit, and for one character in a day.
;MAXTIME 999
;MAXZARTIME 1440

; The first caller of each day sets off the maintenance. With this keyword
; nobody does, and you run GAME /M once a day yourself.
;NOAUTOMAINT

; Where the rankings are written after each visit, for use as bulletins.
; A path may have no blanks.
;ANSIRANK ZARRANK.ANS
;ASCIIRANK ZARRANK.ASC

; Serial ports only: a fixed rate in place of the drop file's, and the port
; for PCB12, the one format that names none.
;LOCKBAUD 38400
;COMPORT 1

; The status line of the local screen, ON or OFF, and its colours (0 to 7).
;STATUS ON
;STATFORE 0
;STATBACK 7
