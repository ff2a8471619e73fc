import Controls

Picture { width: 22; height: 22 }
