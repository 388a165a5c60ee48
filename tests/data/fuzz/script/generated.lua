whileConditionCommand=0
while(whileConditionCommand<3)
do
mouseMove(100,200)
mouseLeftClick(100,200)
mSleep(500)
whileConditionCommand=whileConditionCommand+1;end
px,py,pr = waitingImgMatch("a.png",80,10);
if pr>=80 and  px==3
then
sayString("你好");
else
showMsgBox("完成");
end
do
return
end

