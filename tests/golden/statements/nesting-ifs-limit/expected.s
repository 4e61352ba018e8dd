* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
       MOV     @X, 8
       JNE     $ + 6
       B       @C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$3
       MOV     @X, 8
       JNE     $ + 6
       B       @C$4
       MOV     @X, 8
       JNE     $ + 6
       B       @C$5
       MOV     @X, 8
       JNE     $ + 6
       B       @C$6
       MOV     @X, 8
       JNE     $ + 6
       B       @C$7
       MOV     @X, 8
       JNE     $ + 6
       B       @C$8
       MOV     @X, 8
       JNE     $ + 6
       B       @C$9
       MOV     @X, 8
       JNE     $ + 6
       B       @C$10
       MOV     @X, 8
       JNE     $ + 6
       B       @C$11
       MOV     @X, 8
       JNE     $ + 6
       B       @C$12
       MOV     @X, 8
       JNE     $ + 6
       B       @C$13
       MOV     @X, 8
       JNE     $ + 6
       B       @C$14
       MOV     @X, 8
       JNE     $ + 6
       B       @C$15
       MOV     @X, 8
       JNE     $ + 6
       B       @C$16
       MOV     @X, 8
       JNE     $ + 6
       B       @C$17
       MOV     @X, 8
       JNE     $ + 6
       B       @C$18
       MOV     @X, 8
       JNE     $ + 6
       B       @C$19
       MOV     @X, 8
       JNE     $ + 6
       B       @C$20
       MOV     @X, 8
       JNE     $ + 6
       B       @C$21
       MOV     @X, 8
       JNE     $ + 6
       B       @C$22
       MOV     @X, 8
       JNE     $ + 6
       B       @C$23
       MOV     @X, 8
       JNE     $ + 6
       B       @C$24
       MOV     @X, 8
       JNE     $ + 6
       B       @C$25
       MOV     @X, 8
       JNE     $ + 6
       B       @C$26
       MOV     @X, 8
       JNE     $ + 6
       B       @C$27
       MOV     @X, 8
       JNE     $ + 6
       B       @C$28
       MOV     @X, 8
       JNE     $ + 6
       B       @C$29
       MOV     @X, 8
       JNE     $ + 6
       B       @C$30
       MOV     @X, 8
       JNE     $ + 6
       B       @C$31
       MOV     @X, 8
       JNE     $ + 6
       B       @C$32
       MOV     @X, 8
       JNE     $ + 6
       B       @C$33
       MOV     @X, 8
       JNE     $ + 6
       B       @C$34
       MOV     @X, 8
       JNE     $ + 6
       B       @C$35
       MOV     @X, 8
       JNE     $ + 6
       B       @C$36
       MOV     @X, 8
       JNE     $ + 6
       B       @C$37
       MOV     @X, 8
       JNE     $ + 6
       B       @C$38
       MOV     @X, 8
       JNE     $ + 6
       B       @C$39
       MOV     @X, 8
       JNE     $ + 6
       B       @C$40
       MOV     @X, 8
       JNE     $ + 6
       B       @C$41
       MOV     @X, 8
       JNE     $ + 6
       B       @C$42
       MOV     @X, 8
       JNE     $ + 6
       B       @C$43
       MOV     @X, 8
       JNE     $ + 6
       B       @C$44
       MOV     @X, 8
       JNE     $ + 6
       B       @C$45
       MOV     @X, 8
       JNE     $ + 6
       B       @C$46
       MOV     @X, 8
       JNE     $ + 6
       B       @C$47
       MOV     @X, 8
       JNE     $ + 6
       B       @C$48
       MOV     @X, 8
       JNE     $ + 6
       B       @C$49
       MOV     @X, 8
       JNE     $ + 6
       B       @C$50
       MOV     @X, 8
       JNE     $ + 6
       B       @C$51
       MOV     @X, 8
       JNE     $ + 6
       B       @C$52
       MOV     @X, 8
       JNE     $ + 6
       B       @C$53
       MOV     @X, 8
       JNE     $ + 6
       B       @C$54
       MOV     @X, 8
       JNE     $ + 6
       B       @C$55
       MOV     @X, 8
       JNE     $ + 6
       B       @C$56
       MOV     @X, 8
       JNE     $ + 6
       B       @C$57
       MOV     @X, 8
       JNE     $ + 6
       B       @C$58
       MOV     @X, 8
       JNE     $ + 6
       B       @C$59
       MOV     @X, 8
       JNE     $ + 6
       B       @C$60
       MOV     @X, 8
       JNE     $ + 6
       B       @C$61
       MOV     @X, 8
       JNE     $ + 6
       B       @C$62
       MOV     @X, 8
       JNE     $ + 6
       B       @C$63
       MOV     @X, 8
       JNE     $ + 6
       B       @C$64
       MOV     @X, 8
       JNE     $ + 6
       B       @C$65
       MOV     @X, 8
       JNE     $ + 6
       B       @C$66
       MOV     @X, 8
       JNE     $ + 6
       B       @C$67
       MOV     @X, 8
       JNE     $ + 6
       B       @C$68
       MOV     @X, 8
       JNE     $ + 6
       B       @C$69
       MOV     @X, 8
       JNE     $ + 6
       B       @C$70
       MOV     @X, 8
       JNE     $ + 6
       B       @C$71
       MOV     @X, 8
       JNE     $ + 6
       B       @C$72
       MOV     @X, 8
       JNE     $ + 6
       B       @C$73
       MOV     @X, 8
       JNE     $ + 6
       B       @C$74
       MOV     @X, 8
       JNE     $ + 6
       B       @C$75
       MOV     @X, 8
       JNE     $ + 6
       B       @C$76
       MOV     @X, 8
       JNE     $ + 6
       B       @C$77
       MOV     @X, 8
       JNE     $ + 6
       B       @C$78
       MOV     @X, 8
       JNE     $ + 6
       B       @C$79
       MOV     @X, 8
       JNE     $ + 6
       B       @C$80
       MOV     @X, 8
       JNE     $ + 6
       B       @C$81
       MOV     @X, 8
       JNE     $ + 6
       B       @C$82
       MOV     @X, 8
       JNE     $ + 6
       B       @C$83
       MOV     @X, 8
       JNE     $ + 6
       B       @C$84
       MOV     @X, 8
       JNE     $ + 6
       B       @C$85
       MOV     @X, 8
       JNE     $ + 6
       B       @C$86
       MOV     @X, 8
       JNE     $ + 6
       B       @C$87
       MOV     @X, 8
       JNE     $ + 6
       B       @C$88
       MOV     @X, 8
       JNE     $ + 6
       B       @C$89
       MOV     @X, 8
       JNE     $ + 6
       B       @C$90
       MOV     @X, 8
       JNE     $ + 6
       B       @C$91
       MOV     @X, 8
       JNE     $ + 6
       B       @C$92
       MOV     @X, 8
       JNE     $ + 6
       B       @C$93
       MOV     @X, 8
       JNE     $ + 6
       B       @C$94
       MOV     @X, 8
       JNE     $ + 6
       B       @C$95
       MOV     @X, 8
       JNE     $ + 6
       B       @C$96
       MOV     @X, 8
       JNE     $ + 6
       B       @C$97
       MOV     @X, 8
       JNE     $ + 6
       B       @C$98
       MOV     @X, 8
       JNE     $ + 6
       B       @C$99
       MOV     @X, 8
       JNE     $ + 6
       B       @C$100
       MOV     @X, 8
       JNE     $ + 6
       B       @C$101
       MOV     @X, 8
       JNE     $ + 6
       B       @C$102
       MOV     @X, 8
       JNE     $ + 6
       B       @C$103
       MOV     @X, 8
       JNE     $ + 6
       B       @C$104
       MOV     @X, 8
       JNE     $ + 6
       B       @C$105
       MOV     @X, 8
       JNE     $ + 6
       B       @C$106
       MOV     @X, 8
       JNE     $ + 6
       B       @C$107
       MOV     @X, 8
       JNE     $ + 6
       B       @C$108
       MOV     @X, 8
       JNE     $ + 6
       B       @C$109
       MOV     @X, 8
       JNE     $ + 6
       B       @C$110
       MOV     @X, 8
       JNE     $ + 6
       B       @C$111
       MOV     @X, 8
       JNE     $ + 6
       B       @C$112
       MOV     @X, 8
       JNE     $ + 6
       B       @C$113
       MOV     @X, 8
       JNE     $ + 6
       B       @C$114
       MOV     @X, 8
       JNE     $ + 6
       B       @C$115
       MOV     @X, 8
       JNE     $ + 6
       B       @C$116
       MOV     @X, 8
       JNE     $ + 6
       B       @C$117
       MOV     @X, 8
       JNE     $ + 6
       B       @C$118
       MOV     @X, 8
       JNE     $ + 6
       B       @C$119
       MOV     @X, 8
       JNE     $ + 6
       B       @C$120
       MOV     @X, 8
       JNE     $ + 6
       B       @C$121
       MOV     @X, 8
       JNE     $ + 6
       B       @C$122
       MOV     @X, 8
       JNE     $ + 6
       B       @C$123
       MOV     @X, 8
       JNE     $ + 6
       B       @C$124
       MOV     @X, 8
       JNE     $ + 6
       B       @C$125
       MOV     @X, 8
       JNE     $ + 6
       B       @C$126
       MOV     @X, 8
       JNE     $ + 6
       B       @C$127
       MOV     @X, 8
       JNE     $ + 6
       B       @C$128
       MOV     @X, 8
       JNE     $ + 6
       B       @C$129
       MOV     @X, 8
       JNE     $ + 6
       B       @C$130
       MOV     @X, 8
       JNE     $ + 6
       B       @C$131
       MOV     @X, 8
       JNE     $ + 6
       B       @C$132
       MOV     @X, 8
       JNE     $ + 6
       B       @C$133
       MOV     @X, 8
       JNE     $ + 6
       B       @C$134
       MOV     @X, 8
       JNE     $ + 6
       B       @C$135
       MOV     @X, 8
       JNE     $ + 6
       B       @C$136
       MOV     @X, 8
       JNE     $ + 6
       B       @C$137
       MOV     @X, 8
       JNE     $ + 6
       B       @C$138
       MOV     @X, 8
       JNE     $ + 6
       B       @C$139
       MOV     @X, 8
       JNE     $ + 6
       B       @C$140
       MOV     @X, 8
       JNE     $ + 6
       B       @C$141
       MOV     @X, 8
       JNE     $ + 6
       B       @C$142
       MOV     @X, 8
       JNE     $ + 6
       B       @C$143
       MOV     @X, 8
       JNE     $ + 6
       B       @C$144
       MOV     @X, 8
       JNE     $ + 6
       B       @C$145
       MOV     @X, 8
       JNE     $ + 6
       B       @C$146
       MOV     @X, 8
       JNE     $ + 6
       B       @C$147
       MOV     @X, 8
       JNE     $ + 6
       B       @C$148
       MOV     @X, 8
       JNE     $ + 6
       B       @C$149
       MOV     @X, 8
       JNE     $ + 6
       B       @C$150
       MOV     @X, 8
       JNE     $ + 6
       B       @C$151
       MOV     @X, 8
       JNE     $ + 6
       B       @C$152
       MOV     @X, 8
       JNE     $ + 6
       B       @C$153
       MOV     @X, 8
       JNE     $ + 6
       B       @C$154
       MOV     @X, 8
       JNE     $ + 6
       B       @C$155
       MOV     @X, 8
       JNE     $ + 6
       B       @C$156
       MOV     @X, 8
       JNE     $ + 6
       B       @C$157
       MOV     @X, 8
       JNE     $ + 6
       B       @C$158
       MOV     @X, 8
       JNE     $ + 6
       B       @C$159
       MOV     @X, 8
       JNE     $ + 6
       B       @C$160
       MOV     @X, 8
       JNE     $ + 6
       B       @C$161
       MOV     @X, 8
       JNE     $ + 6
       B       @C$162
       MOV     @X, 8
       JNE     $ + 6
       B       @C$163
       MOV     @X, 8
       JNE     $ + 6
       B       @C$164
       MOV     @X, 8
       JNE     $ + 6
       B       @C$165
       MOV     @X, 8
       JNE     $ + 6
       B       @C$166
       MOV     @X, 8
       JNE     $ + 6
       B       @C$167
       MOV     @X, 8
       JNE     $ + 6
       B       @C$168
       MOV     @X, 8
       JNE     $ + 6
       B       @C$169
       MOV     @X, 8
       JNE     $ + 6
       B       @C$170
       MOV     @X, 8
       JNE     $ + 6
       B       @C$171
       MOV     @X, 8
       JNE     $ + 6
       B       @C$172
       MOV     @X, 8
       JNE     $ + 6
       B       @C$173
       MOV     @X, 8
       JNE     $ + 6
       B       @C$174
       MOV     @X, 8
       JNE     $ + 6
       B       @C$175
       MOV     @X, 8
       JNE     $ + 6
       B       @C$176
       MOV     @X, 8
       JNE     $ + 6
       B       @C$177
       MOV     @X, 8
       JNE     $ + 6
       B       @C$178
       MOV     @X, 8
       JNE     $ + 6
       B       @C$179
       MOV     @X, 8
       JNE     $ + 6
       B       @C$180
       MOV     @X, 8
       JNE     $ + 6
       B       @C$181
       MOV     @X, 8
       JNE     $ + 6
       B       @C$182
       MOV     @X, 8
       JNE     $ + 6
       B       @C$183
       MOV     @X, 8
       JNE     $ + 6
       B       @C$184
       MOV     @X, 8
       JNE     $ + 6
       B       @C$185
       MOV     @X, 8
       JNE     $ + 6
       B       @C$186
       MOV     @X, 8
       JNE     $ + 6
       B       @C$187
       MOV     @X, 8
       JNE     $ + 6
       B       @C$188
       MOV     @X, 8
       JNE     $ + 6
       B       @C$189
       MOV     @X, 8
       JNE     $ + 6
       B       @C$190
       MOV     @X, 8
       JNE     $ + 6
       B       @C$191
       MOV     @X, 8
       JNE     $ + 6
       B       @C$192
       MOV     @X, 8
       JNE     $ + 6
       B       @C$193
       MOV     @X, 8
       JNE     $ + 6
       B       @C$194
       MOV     @X, 8
       JNE     $ + 6
       B       @C$195
       MOV     @X, 8
       JNE     $ + 6
       B       @C$196
       MOV     @X, 8
       JNE     $ + 6
       B       @C$197
       MOV     @X, 8
       JNE     $ + 6
       B       @C$198
       MOV     @X, 8
       JNE     $ + 6
       B       @C$199
       MOV     @X, 8
       JNE     $ + 6
       B       @C$200
 ************************************ 
!! Error : Compiler table overflow.
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
                   ^
 ************************************ 
C$200
C$199
C$198
C$197
C$196
C$195
C$194
C$193
C$192
C$191
C$190
C$189
C$188
C$187
C$186
C$185
C$184
C$183
C$182
C$181
C$180
C$179
C$178
C$177
C$176
C$175
C$174
C$173
C$172
C$171
C$170
C$169
C$168
C$167
C$166
C$165
C$164
C$163
C$162
C$161
C$160
C$159
C$158
C$157
C$156
C$155
C$154
C$153
C$152
C$151
C$150
C$149
C$148
C$147
C$146
C$145
C$144
C$143
C$142
C$141
C$140
C$139
C$138
C$137
C$136
C$135
C$134
C$133
C$132
C$131
C$130
C$129
C$128
C$127
C$126
C$125
C$124
C$123
C$122
C$121
C$120
C$119
C$118
C$117
C$116
C$115
C$114
C$113
C$112
C$111
C$110
C$109
C$108
C$107
C$106
C$105
C$104
C$103
C$102
C$101
C$100
C$99
C$98
C$97
C$96
C$95
C$94
C$93
C$92
C$91
C$90
C$89
C$88
C$87
C$86
C$85
C$84
C$83
C$82
C$81
C$80
C$79
C$78
C$77
C$76
C$75
C$74
C$73
C$72
C$71
C$70
C$69
C$68
C$67
C$66
C$65
C$64
C$63
C$62
C$61
C$60
C$59
C$58
C$57
C$56
C$55
C$54
C$53
C$52
C$51
C$50
C$49
C$48
C$47
C$46
C$45
C$44
C$43
C$42
C$41
C$40
C$39
C$38
C$37
C$36
C$35
C$34
C$33
C$32
C$31
C$30
C$29
C$28
C$27
C$26
C$25
C$24
C$23
C$22
C$21
C$20
C$19
C$18
C$17
C$16
C$15
C$14
C$13
C$12
C$11
C$10
C$9
C$8
C$7
C$6
C$5
C$4
C$3
C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$201
       MOV     @X, 8
       JNE     $ + 6
       B       @C$202
       MOV     @X, 8
       JNE     $ + 6
       B       @C$203
       MOV     @X, 8
       JNE     $ + 6
       B       @C$204
       MOV     @X, 8
       JNE     $ + 6
       B       @C$205
       MOV     @X, 8
       JNE     $ + 6
       B       @C$206
       MOV     @X, 8
       JNE     $ + 6
       B       @C$207
       MOV     @X, 8
       JNE     $ + 6
       B       @C$208
       MOV     @X, 8
       JNE     $ + 6
       B       @C$209
       MOV     @X, 8
       JNE     $ + 6
       B       @C$210
       MOV     @X, 8
       JNE     $ + 6
       B       @C$211
       MOV     @X, 8
       JNE     $ + 6
       B       @C$212
       MOV     @X, 8
       JNE     $ + 6
       B       @C$213
       MOV     @X, 8
       JNE     $ + 6
       B       @C$214
       MOV     @X, 8
       JNE     $ + 6
       B       @C$215
       MOV     @X, 8
       JNE     $ + 6
       B       @C$216
       MOV     @X, 8
       JNE     $ + 6
       B       @C$217
       MOV     @X, 8
       JNE     $ + 6
       B       @C$218
       MOV     @X, 8
       JNE     $ + 6
       B       @C$219
       MOV     @X, 8
       JNE     $ + 6
       B       @C$220
       MOV     @X, 8
       JNE     $ + 6
       B       @C$221
       MOV     @X, 8
       JNE     $ + 6
       B       @C$222
       MOV     @X, 8
       JNE     $ + 6
       B       @C$223
       MOV     @X, 8
       JNE     $ + 6
       B       @C$224
       MOV     @X, 8
       JNE     $ + 6
       B       @C$225
       MOV     @X, 8
       JNE     $ + 6
       B       @C$226
       MOV     @X, 8
       JNE     $ + 6
       B       @C$227
       MOV     @X, 8
       JNE     $ + 6
       B       @C$228
       MOV     @X, 8
       JNE     $ + 6
       B       @C$229
       MOV     @X, 8
       JNE     $ + 6
       B       @C$230
       MOV     @X, 8
       JNE     $ + 6
       B       @C$231
       MOV     @X, 8
       JNE     $ + 6
       B       @C$232
       MOV     @X, 8
       JNE     $ + 6
       B       @C$233
       MOV     @X, 8
       JNE     $ + 6
       B       @C$234
       MOV     @X, 8
       JNE     $ + 6
       B       @C$235
       MOV     @X, 8
       JNE     $ + 6
       B       @C$236
       MOV     @X, 8
       JNE     $ + 6
       B       @C$237
       MOV     @X, 8
       JNE     $ + 6
       B       @C$238
       MOV     @X, 8
       JNE     $ + 6
       B       @C$239
       MOV     @X, 8
       JNE     $ + 6
       B       @C$240
       LI      8, 1
       MOV     8, @X
C$240
C$239
C$238
C$237
C$236
C$235
C$234
C$233
C$232
C$231
C$230
C$229
C$228
C$227
C$226
C$225
C$224
C$223
C$222
C$221
C$220
C$219
C$218
C$217
C$216
C$215
C$214
C$213
C$212
C$211
C$210
C$209
C$208
C$207
C$206
C$205
C$204
C$203
C$202
C$201
       B       *13
       END
