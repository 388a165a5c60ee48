mSleep(1532);
mouseMove(640,480);
mSleep(95);
mouseLeftPress(640,480);
mSleep(120);
mouseLeftUp(640,480);
mSleep(300);
keyDown(160);
mSleep(80);
keyDown(65);
mSleep(60);
keyUp(65);
mSleep(40);
keyUp(160);

