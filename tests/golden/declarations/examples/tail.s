       END
